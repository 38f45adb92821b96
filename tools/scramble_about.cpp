// Scrambles a text read from standard input (UTF-8) and prints it as the
// bytes of a C++ array initializer, for the stored About texts.
#include "about/scramble_text.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

int main()
{
    const std::string plain{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const QByteArray scrambled = about::scrambleText(QByteArray::fromStdString(plain));
    for (qsizetype i = 0; i < scrambled.size(); ++i)
        std::printf("0x%02X,%s", static_cast<unsigned char>(scrambled[i]), i % 12 == 11 ? "\n" : " ");
    std::printf("\n");
    return 0;
}
