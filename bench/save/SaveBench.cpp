// Times a save and a load of the settings file through the program's own store, for files of
// about 1 KB, 100 KB and 1 MiB (the largest accepted) made of many short keys besides the
// program's two, as a file shared with other settings would be. Prints a Markdown table.
#include "core/SettingsStore.h"
#include "store/RegIniFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray FileOf(qint64 size)
{
    QByteArray text = "[data]\ndate=47484.5\ntitle=Trip\n[other]\n";
    for (int n = 0; text.size() + 16 < size; ++n)
        text += "k" + QByteArray::number(n) + "=" + QByteArray::number(n % 97) + "\n";
    return text;
}

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::printf(
        "| file | keys | save after the load, median (ms) | save, worst (ms) | load, median "
        "(ms) |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const qint64 size : {qint64(1) << 10, qint64(100) << 10, qint64(1) << 20}) {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QByteArray text = FileOf(size);
        QFile file(config.path() + "/Tallimar.conf");
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
        file.close();
        // As the program does: the load at the start, then the save of the dialog's OK.
        std::vector<double> saves, loads;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            TDateTime target = 0;
            LoadSettings(
                OpenRegIniFile, '.', [](const std::string &) {}, target);
            loads.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            SaveSettings(OpenRegIniFile, '.', 47484.5 + run, run % 2 ? "Trip" : "Exam");
            saves.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("| %lld bytes | %lld | %.1f | %.1f | %.1f |\n",
                    static_cast<long long>(text.size()),
                    static_cast<long long>(text.count('\n') - 3), Median(saves),
                    *std::max_element(saves.begin(), saves.end()), Median(loads));
    }
    return 0;
}
