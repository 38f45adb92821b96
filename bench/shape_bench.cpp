// Reshaping the transparent window after each new name: rendering the
// window, finding the pixels that are not the key colour, setting the mask
// and repainting. Runs on the offscreen platform.
#include "app/color_key_shape.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

void BM_ShapeAfterNewName(benchmark::State &state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QWidget window;
    QPalette maroon = window.palette();
    maroon.setColor(QPalette::Window, QColor(128, 0, 0));
    maroon.setColor(QPalette::WindowText, QColor(0, 255, 0));
    window.setPalette(maroon);
    window.setAutoFillBackground(true);
    auto *label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(size.height() * 2 / 5);
    label->setFont(font);
    (new QVBoxLayout(&window))->addWidget(label);
    window.resize(size);
    ColorKeyShape shape(window);
    window.show();
    shape.setEnabled(true);

    const QString names[] = {QStringLiteral("张三"), QStringLiteral("Wolfgang")};
    int i = 0;
    for (auto _ : state) {
        label->setText(names[i ^= 1]);
        shape.refresh();
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
}

} // namespace

BENCHMARK(BM_ShapeAfterNewName)->Args({473, 149})->Args({1280, 400})->Unit(benchmark::kMicrosecond);
