#pragma once
// Beta Code typed key by key into the search line: a letter key types the
// Greek letter, a mark key (")" "(" "/" "\" "=" "+" "|") puts its mark on
// the letter before the caret, and marks typed after a "*" wait for the
// letter they and the "*" make a capital of ("*" before a bare letter
// stays the search's wildcard). 's' types the final sigma,
// which becomes the medial one when a letter follows it. A bracket that no
// letter before it can take, and the pattern signs, are left to the line;
// another mark with no letter to take it is refused.

#include <QString>
#include <functional>

class QTextEdit;

class TBetaCodeKeys {
public:
    enum class TResult {
        Typed,        // the key did its part
        NotBetaCode,  // the line types it as it types other keys
        Refused       // a mark with no letter to take it: Refusal() says so
    };
    // Types `key` at the caret of `edit`, inserting letters with `insert`.
    TResult Type(QTextEdit& edit, const QString& key,
                 const std::function<void(const QString&)>& insert);
    // Why the last refused key was refused, naming it: "Знак Beta Code «/»
    // не ставится на «σ»" or "… не стоит после буквы".
    const QString& Refusal() const { return FRefusal; }

private:
    QString FRefusal;
    QString FCapitalMarks;  // marks typed after a "*", waiting for its letter
};
