#pragma once

class QKeyEvent;

// The number fields take typed digits, backspace and Enter only; any other
// typed character (the control characters of Ctrl+C, Ctrl+V, ... too) is
// dropped. Keys that type nothing, such as the arrows and Delete, still act.
bool isDigitFieldKey(const QKeyEvent &event);
