/*
 * Hands text to LibreOffice Writer by running a Python script, one process for each request.
 * Activate() first looks for the socket, while InsertRichText() converts the text and goes
 * straight to RunScript(). RunScript() blocks its caller until the script ends or its time is up.
 */
#include "dictionary/ui/WriterBridge.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>

#include "dictionary/text/UnitVorda000Text.h"

namespace {

// Long enough for Writer to take a page of text; a hung Writer is given up.
constexpr int kScriptMilliseconds = 20000;

}  // namespace

TWriterBridge::TWriterBridge(QString script, std::string pipe)
    : FScript(std::move(script)), FPipe(std::move(pipe)) {}

std::string TWriterBridge::DefaultPipe() {
    return "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_quell-writer";
}

bool TWriterBridge::Running() const {
    struct stat status {};
    return stat(FPipe.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == getuid();
}

bool TWriterBridge::Activate() {
    std::string failure;
    // The socket test comes first, so no process is started when it fails. The reason for a failed
    // script is dropped here.
    return Running() && RunScript({"activate"}, {}, failure);
}

bool TWriterBridge::InsertRichText(const std::string& rtf, int fontSize, std::string& failure) {
    const std::string unicode = UnicodeRichText(rtf, kUnicodeGreekFace);
    return RunScript({"insert", QString::number(fontSize)},
                     QByteArray(unicode.data(), static_cast<qsizetype>(unicode.size())), failure);
}

bool TWriterBridge::RunScript(const QStringList& arguments, const QByteArray& input,
                              std::string& failure) const {
    QProcess script;
    script.start("/usr/bin/python3", QStringList{"-B", FScript} + arguments);
    if (!script.waitForStarted()) {
        failure = "Не могу запустить " + FScript.toStdString();
        return false;
    }
    script.write(input);
    // Ends the script's standard input; a script reading to the end would otherwise wait until the
    // time limit.
    script.closeWriteChannel();
    if (!script.waitForFinished(kScriptMilliseconds)) {
        // After the kill the process is waited for, so that it has ended before the QProcess
        // object is destroyed.
        script.kill();
        script.waitForFinished();
        failure = "LibreOffice Writer не отвечает";
        return false;
    }
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    if (script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0) return true;
    failure = QString::fromUtf8(script.readAllStandardError()).trimmed().toStdString();
    if (failure.empty()) failure = "Не могу передать текст в LibreOffice Writer";
    return false;
}
