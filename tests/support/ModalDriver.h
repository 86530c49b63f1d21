#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

// What an error box showed, read while it was up.
struct SeenBox
{
    bool seen = false;
    QString caption, text;
    QString spokenName, spokenDescription; // what a screen reader reads of the box itself
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool applicationModal = false;
};

// Runs action; whenever a message box comes up meanwhile, records it and presses its OK button, as
// a person would. Returns the last box seen; count, when given, gets how many came up.
SeenBox WithErrorBoxes(const std::function<void()> &action, int *count = nullptr);

// Calls then once the widget is shown (modally, as a rule), e.g. to drive a dialog. Returns at
// once.
void WhenShown(QWidget *widget, const std::function<void()> &then);
