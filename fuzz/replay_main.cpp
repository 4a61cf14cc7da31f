// Replays every file of the given folders (or the given files) through the fuzz entry point.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    // A plain core application, not a GUI one: a target that asks for QGuiApplication, as the
    // layer painting one does, skips its font-dependent drawing here.
    QCoreApplication app(argc, argv);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        QFileInfo fi(QString::fromLocal8Bit(argv[i]));
        QStringList files;
        if (fi.isDir()) {
            QDirIterator it(fi.filePath(), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << fi.filePath();
        }
        // Folder iteration has no guaranteed order, so sorting makes runs repeatable. It works
        // within one argument; the arguments themselves keep their order.
        files.sort();
        for (const QString &f : files) {
            QFile file(f);
            // One unreadable file ends the whole replay, including the files still to come.
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(f));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    // An empty folder replays nothing and must not pass as success, so zero inputs also gives exit
    // code 1.
    return count > 0 ? 0 : 1;
}
