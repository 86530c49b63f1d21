#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QModelIndex;
class QTableView;
class QWidget;

// What a screen reader is told of controls whose own accessible description falls short.

// The application as a screen reader reads it: its windows, and a drop-down (the date box's
// calendar, a context menu) while it is down. Called once the application object exists.
void ExposeDropDowns();

// A button that shows a state of its window (the stay-on-top letters): read as a toggle button,
// checked while `checked` answers true, with `key` as the key that presses it.
void ExposeToggle(QAbstractButton *button, std::function<bool()> checked, const QString &key);

// The key that presses a button from anywhere in its window ("F1" for "?").
void ExposeKey(QAbstractButton *button, const QString &key);

// A window read as a dialog (its role), whatever kind of window the window manager is told.
void ExposeAsDialog(QWidget *window);

// A table whose cells a screen reader reads by the name given ("Tuesday, 24 December 2030" for a
// calendar's "24"), an empty name leaving the cell's own text.
void ExposeCellNames(QTableView *view, std::function<QString(const QModelIndex &)> name);

// A label that opens an address when clicked, read as a link: its text, the address as its
// description, and `follow` (what a click does) as the action a screen reader performs.
void ExposeLink(QWidget *label, const QString &address, std::function<void()> follow);

// Tells a screen reader which cell of a table has the focus, as Qt does when it moves: for a table
// that takes the focus with a cell already current (a drop-down calendar as it opens).
void TellCurrentCell(QTableView *view);

// Tells a screen reader that a toggle's state may have changed.
void ToggleChanged(QAbstractButton *button);

// Says the text to a screen reader now, not when the person next reads the window, whichever
// window has the focus: a notification of the window's (an object of that role shown), which draws
// nothing.
void Announce(QWidget *window, const QString &text);
