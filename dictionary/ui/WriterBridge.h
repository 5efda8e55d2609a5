#pragma once
// The dictionary's bridge to LibreOffice Writer. Writer with the extension
// Tarvel.oxt waits on a local pipe of the user's (a socket LibreOffice keeps
// in /tmp, the user's alone); writer_bridge.py beside the program speaks
// LibreOffice's own protocol over it, so the program only runs the script.
// Greek goes to Writer as Unicode Greek, whatever font the dictionary shows
// it in.

#include <QString>
#include <string>

#include "platform/WordProcessor.h"

class TWriterBridge : public IWordProcessor {
public:
    // `script` is writer_bridge.py; `pipe` the socket Writer waits on.
    explicit TWriterBridge(QString script, std::string pipe = DefaultPipe());

    // /tmp/OSL_PIPE_<uid>_quell-writer, where LibreOffice keeps the pipe
    // the extension names.
    static std::string DefaultPipe();

    // Whether the pipe is there, a socket of this user's: asked at every
    // keystroke, it costs one stat and no connection.
    bool Running() const override;
    bool Activate() override;
    bool InsertRichText(const std::string& rtf, int fontSize, std::string& failure) override;

private:
    // Runs the script with `arguments` and `input` on its standard input;
    // on failure its reason (standard error) in `failure`.
    bool RunScript(const QStringList& arguments, const QByteArray& input,
                   std::string& failure) const;

    QString FScript;
    std::string FPipe;
};
