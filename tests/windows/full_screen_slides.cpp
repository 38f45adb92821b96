// Another program's slide show for the tests: one white window over the
// whole primary screen that stays on top and is activated, as a presentation
// program shows its slides. It runs until it is ended.
#include <windows.h>

namespace {

LRESULT CALLBACK slideMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSW slideClass{};
    slideClass.lpfnWndProc = slideMessage;
    slideClass.hInstance = instance;
    slideClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    slideClass.lpszClassName = L"RolvexTestSlides";
    if (!RegisterClassW(&slideClass))
        return 1;
    const HWND slides = CreateWindowExW(WS_EX_TOPMOST, slideClass.lpszClassName, L"Slides", WS_POPUP | WS_VISIBLE, 0, 0,
                                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                        instance, nullptr);
    if (!slides)
        return 1;
    SetForegroundWindow(slides);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
