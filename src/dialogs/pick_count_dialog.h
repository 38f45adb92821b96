#pragma once

#include <QDialog>

class QSpinBox;

// Asks how many names to call at once: 2 up to the size of the list, the
// last number chosen offered first.
class PickCountDialog : public QDialog
{
    Q_OBJECT

public:
    PickCountDialog(int lastCount, int listSize, QWidget *parent);

    int count() const;

private:
    QSpinBox *m_countBox = nullptr;
};
