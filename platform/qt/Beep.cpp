/*
 * Counts each beep, then asks Qt to sound it.
 */
#include "platform/qt/Beep.h"

#include <QApplication>

void TBeeper::Beep() {
    ++FCount;
    QApplication::beep();
}
