#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <initializer_list>

// What a screen reader says for a control: its accessible name, and its value where it has one.
struct Spoken
{
    QWidget *widget;
    QString name;
    QString value; // empty: not checked
};

inline void VerifySpoken(std::initializer_list<Spoken> controls)
{
    for (const Spoken &control : controls) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control.widget);
        QVERIFY2(accessible, qPrintable(control.widget->objectName()));
        QCOMPARE(accessible->text(QAccessible::Name), control.name);
        if (!control.value.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Value), control.value);
    }
}
