// Another running copy of the program saving a file: save_peer TARGET TEXT [stall|die].
// stall: once every byte is in the temporary file, prints that file's path on a line and waits for
//        a line on standard input before the save renames it.
// die:   kills itself with SIGKILL halfway through the writing, as a killed save does.
// Exits 0 when the save succeeded, 1 with the failure on standard error.
#include <QFile>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "keyboard/files/atomic_file_writer.h"

namespace {

enum class Mode { plain,
    stall,
    die };

class InterruptedFile : public QFile {
public:
    InterruptedFile(const QString& path, qint64 total, Mode mode)
        : path_(path)
        , total_(total)
        , mode_(mode)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (mode_ == Mode::die && written_ + length > total_ / 2) {
            QFile::writeData(data, total_ / 2 - written_);
            ::kill(::getpid(), SIGKILL);
        }
        const qint64 done = QFile::writeData(data, length);
        if (done > 0)
            written_ += done;
        if (mode_ == Mode::stall && written_ == total_) {
            std::cout << path_.toStdString() << std::endl;
            std::string line;
            std::getline(std::cin, line);
        }
        return done;
    }

private:
    QString path_;
    qint64 total_;
    Mode mode_;
    qint64 written_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET TEXT [stall|die]\n", argv[0]);
        return 2;
    }
    const QByteArray bytes(argv[2]);
    const Mode mode = argc < 4               ? Mode::plain
        : std::strcmp(argv[3], "stall") == 0 ? Mode::stall
        : std::strcmp(argv[3], "die") == 0   ? Mode::die
                                             : Mode::plain;
    try {
        korvane::writeFileAtomically(QFile::decodeName(argv[1]), bytes, [&](const QString& path) {
            return std::make_unique<InterruptedFile>(path, bytes.size(), mode);
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
