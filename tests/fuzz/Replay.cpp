#include "fuzz/Fuzz.h"
#include "platform/Files.h"

#include <vector>

/// Stands in for libFuzzer: feeds the target every file of one folder.
int main(int argc, char** argv)
{
    if (argc != 2)
        qFatal("usage: %s CORPUS-FOLDER", argv[0]);
    const QFileInfoList corpus = QDir(QFile::decodeName(argv[1])).entryInfoList(QDir::Files);
    if (corpus.isEmpty())
        qFatal("the corpus is empty");

    LLVMFuzzerInitialize(&argc, &argv);
    for (const QFileInfo& file : corpus) {
        qInfo("%s", qPrintable(file.fileName()));
        const QByteArray bytes = *platform::readFile(file.filePath());
        // A block of the exact size, so that AddressSanitizer sees a read just past the end.
        const std::vector<quint8> input(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return 0;
}
