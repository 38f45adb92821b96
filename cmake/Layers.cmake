# Each folder of src/ is a static library on a layer. A library links only
# libraries of lower layers, and its sources see only the headers of its own
# folder and of the folders it links: an include or a link that points up a
# layer, or across to another folder of the same layer, fails the build.
#
#   rolvex_layer(<folder> <layer> [USES <folder>...] [QT <component>...])
#
# makes the library rolvex_<folder> from src/<folder>/, linked to the
# libraries of the folders it USES and to the QT components its headers
# need. Layers, bottom to top:
#   0  platform/ (system services), core/ (the program's own basics)
#   1  about/, rollcall/, countdown/, speech/, hotkeys/, history/, roster/
#   2  classes/
#   3  dialogs/
#   4  app/
# main.cpp, the tests, the benchmarks and the tools link rolvex_lib: all of them.
function(rolvex_layer folder layer)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;QT")
    set(target rolvex_${folder})
    add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES ROLVEX_LAYER ${layer})
    foreach(used IN LISTS arg_USES)
        get_target_property(usedLayer rolvex_${used} ROLVEX_LAYER)
        if(NOT usedLayer LESS layer)
            message(FATAL_ERROR "src/${folder}/ (layer ${layer}) uses src/${used}/ (layer ${usedLayer}): "
                                "a folder uses folders of lower layers only (cmake/Layers.cmake)")
        endif()
        target_link_libraries(${target} PUBLIC rolvex_${used})
    endforeach()
    # "folder/name.h" resolves for this library and the ones that link it,
    # and for no other.
    set(headers ${CMAKE_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${headers})
    list(TRANSFORM arg_QT PREPEND Qt6::)
    target_link_libraries(${target} PUBLIC ${arg_QT})
    target_link_libraries(rolvex_lib INTERFACE ${target})
endfunction()
