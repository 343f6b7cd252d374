// The start-up repair of the data folder trusts nothing it reads there: a
// journal or a pending entry moves or removes only the program's own files
// of the folders they name, and leaves alone what another instance is
// writing now.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/errors.h"
#include "core/fileio.h"
#include "testutil.h"

namespace fs = std::filesystem;

namespace {

class Recuperacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        dados = dir.file("dados") + "/";
        usuario = dir.file("usuario") + "/";
        fs::create_directories(dados);
        fs::create_directories(usuario);
    }
    // A file last written an hour ago (stale) or now.
    void arquivo(const std::string& path, const std::string& bytes, bool antigo = true)
    {
        testutil::writeBytes(path, bytes);
        if (antigo) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    bool existe(const std::string& path) const { return fs::exists(path); }

    testutil::TempDir dir;
    std::string dados;
    std::string usuario;
    const std::int64_t agora = std::time(nullptr);
};

}  // namespace

TEST_F(Recuperacao, AJournalFinishesItsRenamesInsideItsFolderOnly)
{
    // The first rename was done before the stop, the second was not.
    arquivo(dados + "calpelk.html", "novo c");
    arquivo(dados + ".calpelkq.html.novo", "novo p");
    arquivo(dados + "calpelkq.html", "velho p");
    arquivo(dados + "fora.txt", "meu");
    // A line without a target deletes its file, in the folder only.
    arquivo(dados + "sem-antigo.tab", "novo");
    arquivo(usuario + "y", "do usuário");
    arquivo(dados + ".calvora-trocas.1-1",
            ".calpelk.html.novo\tcalpelk.html\r\n.calpelkq.html.novo\tcalpelkq.html\r\n"
            "fora.txt\t../usuario/fora.txt\r\n../dados/fora.txt\tx\r\nlinha sem tabulação\r\n"
            "sem-antigo.tab\t\r\n../usuario/y\t\r\n");
    // Another instance's journal, written in this second: not touched.
    arquivo(dados + ".b.novo", "b", false);
    arquivo(dados + ".calvora-trocas.2-1", ".b.novo\tb\r\n", false);

    core::recoverDataFolder(dados, agora);
    EXPECT_EQ(testutil::readBytes(dados + "calpelk.html"), "novo c");
    EXPECT_EQ(testutil::readBytes(dados + "calpelkq.html"), "novo p");
    EXPECT_FALSE(existe(dados + ".calvora-trocas.1-1"));
    EXPECT_TRUE(existe(dados + "fora.txt"));
    EXPECT_FALSE(existe(usuario + "fora.txt"));
    EXPECT_FALSE(existe(dados + "x"));
    EXPECT_FALSE(existe(dados + "sem-antigo.tab"));
    EXPECT_TRUE(existe(usuario + "y"));
    EXPECT_TRUE(existe(dados + ".calvora-trocas.2-1"));
    EXPECT_TRUE(existe(dados + ".b.novo"));
    EXPECT_FALSE(existe(dados + "b"));
}

TEST_F(Recuperacao, APendingEntryRemovesOnlyTheWholeTemporaryFileItNames)
{
    const std::string copia = usuario + ".caso.pre.calvora-tmp.Ab3xYz";
    arquivo(copia, "meio arquivo");
    arquivo(dados + ".calvora-pend.Ab3xYz", copia);
    struct Caso {
        const char* entrada;
        std::string nomeia;  // the file the entry names, which stays
    } casos[] = {
        {".calvora-pend.Zz9999", usuario + "caso.pre"},                      // a user's file
        {".calvora-pend.Qq1111", usuario + ".caso.pre.calvora-tmp.Pp2222"},  // another suffix
        {".calvora-pend.Rr3333", usuario + ".caso.pre.calvora-tmp.Rr3"},  // cut short
    };
    for (const Caso& c : casos) {
        arquivo(c.nomeia, "do usuário");
        arquivo(dados + c.entrada, c.nomeia);
    }
    // A copy under way in another instance, noted in this second.
    const std::string emCurso = usuario + ".peca.html.calvora-tmp.Nn0000";
    arquivo(emCurso, "escrevendo", false);
    arquivo(dados + ".calvora-pend.Nn0000", emCurso, false);

    core::recoverDataFolder(dados, agora);
    EXPECT_FALSE(existe(copia));
    EXPECT_FALSE(existe(dados + ".calvora-pend.Ab3xYz"));
    for (const Caso& c : casos) {
        EXPECT_TRUE(existe(c.nomeia)) << c.entrada;
        EXPECT_FALSE(existe(dados + c.entrada)) << c.entrada;
    }
    EXPECT_TRUE(existe(emCurso));
    EXPECT_TRUE(existe(dados + ".calvora-pend.Nn0000"));
}

TEST_F(Recuperacao, ScratchFilesOfTheDataFolderGoAndASaveLeavesNoEntry)
{
    arquivo(dados + ".calpelk.html.novo", "x");
    arquivo(dados + ".atualizacao-12-0.antigo", "x");
    arquivo(dados + "notas.novo", "x");  // not hidden: not the program's
    arquivo(dados + ".selic.tab.novo", "x", false);
    EXPECT_EQ(core::recoverDataFolder(dados, agora), 2);
    EXPECT_FALSE(existe(dados + ".calpelk.html.novo"));
    EXPECT_FALSE(existe(dados + ".atualizacao-12-0.antigo"));
    EXPECT_TRUE(existe(dados + "notas.novo"));
    EXPECT_TRUE(existe(dados + ".selic.tab.novo"));

    core::writeFileAtomic(usuario + "caso.pre", "calculo", dados);
    EXPECT_EQ(testutil::readBytes(usuario + "caso.pre"), "calculo");
    for (const auto& e : fs::directory_iterator(dados))
        EXPECT_EQ(e.path().filename().string().find(".calvora-pend."), std::string::npos) << e.path();
    EXPECT_EQ(std::distance(fs::directory_iterator(usuario), fs::directory_iterator()), 1);
}

TEST_F(Recuperacao, AFailedRenameTakesTheWholeSetBack)
{
    arquivo(dados + "a", "velho a");
    arquivo(dados + "b", "velho b");
    arquivo(dados + ".a.novo", "novo a");
    // The second new file is not there: its rename fails after the first
    // file was replaced and the second put aside.
    EXPECT_THROW(core::renameTogether(dados, {{".a.novo", "a"}, {".b.novo", "b"}, {".c.novo", "c"}}),
                 core::FileError);
    EXPECT_EQ(testutil::readBytes(dados + "a"), "velho a");
    EXPECT_EQ(testutil::readBytes(dados + "b"), "velho b");
    EXPECT_FALSE(existe(dados + "c"));
    // No journal, no old copy aside.
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(dados)) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"a", "b"}));

    // A file that had no older version is taken away again.
    arquivo(dados + ".x.novo", "novo x");
    EXPECT_THROW(core::renameTogether(dados, {{".x.novo", "x"}, {".y.novo", "y"}}), core::FileError);
    EXPECT_FALSE(existe(dados + "x"));
}
