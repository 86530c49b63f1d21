#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

// What a screen reader says for a control: its accessible name, and its value where it has one.
struct Spoken
{
    QWidget *widget;
    QString name;
    QString value; // empty: not checked
};

// Compares what a screen reader would say for each control (a QtTest failure names the control).
void VerifySpoken(std::initializer_list<Spoken> controls);
