// Saves a picture of every window of the program that has a view, and of
// each page of its page controls, into a folder: a reviewer sees every
// window, with data in its grids, without clicking through. The program
// runs on folders of its own in the temporary folder (a copy of the data
// beside the executable, an empty documents folder), enters a sample
// calculation through its windows and finalises it, then takes the
// pictures. Run on the offscreen platform:
//     scripts/screens.sh [folder]
// Ends with 1 when the calculation or a picture went wrong, saying what.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/system.h"
#include "ui/program.h"
#include "subsystems/sample_case.h"
#include "ui/window_pictures.h"

namespace {

namespace fs = std::filesystem;

// A program folder with the supplied data (the files beside the executable,
// not the executables) and the marker that makes it the data folder, and an
// empty documents folder; removed at the end.
struct Pastas {
    fs::path raiz;
    plat::HeadlessSystem sistema;

    explicit Pastas(const fs::path& executavel)
        : raiz(fs::temp_directory_path() / ("calvora_telas_" + std::to_string(::getpid())))
    {
        fs::remove_all(raiz);
        fs::create_directories(raiz / "docs");
        fs::create_directories(raiz / "prog");
        for (const fs::directory_entry& e : fs::directory_iterator(executavel)) {
            if (!e.is_regular_file()) continue;
            if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
            fs::copy_file(e.path(), raiz / "prog" / e.path().filename(), fs::copy_options::overwrite_existing);
        }
        std::FILE* marca = std::fopen((raiz / "prog" / "win98.ini").c_str(), "wb");
        if (marca) std::fclose(marca);
        sistema.documents = (raiz / "docs").string();
        sistema.appData = (raiz / "docs").string();
        sistema.executable = (raiz / "prog").string() + "/";
        sistema.programVersion = "1.0.0.1";
    }
    ~Pastas()
    {
        std::error_code ignorado;
        fs::remove_all(raiz, ignorado);
    }
};

// The offscreen platform says, for every window, what it cannot do (raise
// it, size it to hints): nothing a reviewer needs among the problems.
void semAvisosDaPlataforma(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtDebugMsg || type == QtInfoMsg || msg.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(semAvisosDaPlataforma);
    QApplication qt(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("telas");
    QDir().mkpath(folder);
    Pastas pastas(QCoreApplication::applicationDirPath().toStdString());
    ui::Program program;
    ui::AnsweringDialogs dialogs;
    plat::setSystem(&pastas.sistema);
    plat::setDialogs(&dialogs);
    program.start({});

    std::vector<std::string> problemas = calvora::buildSampleCase(program.app());
    for (const std::string& t : dialogs.texts) problemas.push_back("mensagem no cálculo de exemplo: " + t);
    dialogs.texts.clear();
    const ui::PictureRun run = ui::pictureWindows(program, folder);
    problemas.insert(problemas.end(), run.problems.begin(), run.problems.end());
    for (const std::string& t : dialogs.texts) problemas.push_back("mensagem ao exibir as janelas: " + t);

    plat::setDialogs(nullptr);
    plat::setSystem(nullptr);
    for (const std::string& p : problemas) std::fprintf(stderr, "%s\n", p.c_str());
    std::printf("%zu imagens em %s\n", run.files.size(), folder.toLocal8Bit().constData());
    return problemas.empty() ? 0 : 1;
}
