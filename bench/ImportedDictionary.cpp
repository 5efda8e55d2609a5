/*
 * Writes a lexicon, has a child process convert it while the constructor blocks, and accepts the
 * result only if the dictionary file exists.
 */
#include "bench/ImportedDictionary.h"

#include <QProcess>
#include <filesystem>
#include <stdexcept>

#include "bench/ImportInputs.h"

TImportedDictionary::TImportedDictionary(const std::string& vordaBuild) {
    const std::string lexicon = FFolder.File("lexicon.dsl");
    WriteSyntheticDsl(lexicon, kCards);
    QProcess build;
    // Standard error joins standard output, so the readAll() in the exception carries both.
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(QString::fromStdString(vordaBuild),
                {QString::fromStdString(lexicon), "-o",
                 QString::fromStdString(FFolder.File("dictionary"))});
    // The import takes seconds; a minute means it hangs.
    const bool finished = build.waitForFinished(60000);
    std::filesystem::remove(lexicon);
    // A program that cannot start also makes waitForFinished return false.
    if (!finished || build.exitStatus() != QProcess::NormalExit || build.exitCode() != 0 ||
        !std::filesystem::exists(FileName()))
        throw std::runtime_error("vorda-build did not import the synthetic DSL lexicon: " +
                                 build.readAll().toStdString());
}
