#pragma once
// The Alt letters of captions ("&Вид" → 'в'), for tests that check that
// each menu of a window opens with a letter of its own.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The letter after the caption's single '&' ("&&" is a plain '&'), in lower
// case; a null character when the caption has none.
inline QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The captions that share an Alt letter with another one, "Вид/Vorda" for
// each clash; empty when every letter is the caption's own.
inline QString SharedMnemonics(const QStringList& captions) {
    QMap<QChar, QStringList> byLetter;
    for (const QString& caption : captions)
        if (const QChar letter = MnemonicOf(caption); !letter.isNull())
            byLetter[letter].push_back(caption);
    QStringList clashes;
    for (const QStringList& same : byLetter)
        if (same.size() > 1) clashes.push_back(same.join('/'));
    return clashes.join(", ");
}
