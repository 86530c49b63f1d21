/*
 * Looks up each control's accessible interface and compares its texts in list order; the QtTest
 * macros return on failure, so controls after the first mismatch go unchecked.
 */
#include "Spoken.h"

#include <QAccessible>
#include <QtTest>

void VerifySpoken(std::initializer_list<Spoken> controls)
{
    for (const Spoken &control : controls) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control.widget);
        QVERIFY2(accessible, qPrintable(control.widget->objectName()));
        QCOMPARE(accessible->text(QAccessible::Name), control.name);
        if (!control.value.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Value), control.value);
    }
}
