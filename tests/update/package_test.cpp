// What the update server sends, read on plain values: the table package,
// the signed list of files, versions; and the tables put in all or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/errors.h"
#include "testutil.h"
#include "update/package.h"
#include "update/signature.h"
#include "update/tableinstall.h"
#include "update/update_server.h"

using namespace calvora;

namespace {

// Runs lerPacote on the package and returns the FileFormatError text; a package that reads returns
// "(accepted)", which holds none of the messages searched for, so the EXPECT_NE checks fail on it.
// Any other exception goes up to the test.
std::string refusal(std::string_view package)
{
    try {
        lerPacote(package);
    } catch (const core::FileFormatError& e) {
        return e.what();
    }
    return "(accepted)";
}

// Maps each regular file under dir, at any depth, to its bytes. Because the keys are paths,
// comparing two maps catches a changed file and also any file added, such as a temporary or old
// copy left behind.
std::map<std::string, std::string> folderBytes(const std::filesystem::path& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().string()] = testutil::readBytes(e.path().string());
    return out;
}

}  // namespace

TEST(Package, ReadsNamesAndLinesAsTheServerWritesThem)
{
    // Line 1 is not read; empty lines are dropped; the last file needs no "*";
    // names are windows-1252 and matched without regard to case.
    const std::string package = "Tabelas de 01/2026\r\n"
                                "Sem corre\xE7\xE3o.tab\r\n"
                                "M\xEAs\tTaxa\t\r\n"
                                "\r\n"
                                "01/2026\t0\t\r\n"
                                "*\r\n"
                                "\r\n"
                                "SELIC.TAB\n"
                                "01/2026\t1,16\t\n";
    // The first line is skipped, "*" ends "Sem correção.tab", and the blank lines are dropped.
    // "SELIC.TAB" then runs on LF-only lines to the end of the package.
    const auto files = lerPacote(package);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].nome, "Sem correção.tab");
    // The content keeps the windows-1252 byte \xEA as sent, and each kept line ends in CR LF.
    EXPECT_EQ(files[0].conteudo, "M\xEAs\tTaxa\t\r\n01/2026\t0\t\r\n");
    EXPECT_EQ(files[1].nome, "selic.tab");
    EXPECT_EQ(files[1].conteudo, "01/2026\t1,16\t\r\n");
}

TEST(Package, ATableCutInsideItsLastRowIsRefused)
{
    // Cut inside the last row: neither its line end nor the "*" came.
    EXPECT_NE(refusal("x\r\njt.tab\r\n06/2026\t0,1688\t\r\n07/2026\t0,17").find(
                  "termina no meio de uma linha de \"jt.tab\""),
              std::string::npos);
    // The first table is whole and the second is cut, so the error names the table that was cut. A
    // first row without its trailing tab still reads.
    EXPECT_NE(refusal("x\r\nselic.tab\r\n01/2026\t1,16\r\n*\r\njt.tab\r\n07/2026\t0,17").find(
                  "termina no meio de uma linha de \"jt.tab\""),
              std::string::npos);
    // Whole: the last row ended by its line end, or the "*" without one.
    for (const char* inteiro : {"x\r\njt.tab\r\n07/2026\t0,1729\t\r\n", "x\r\njt.tab\r\n07/2026\t0,1729\t\r\n*",
                                "x\njt.tab\n07/2026\t0,1729\t\n"}) {
        // Each of the three endings gives the same content: a CR LF after the last row, a "*" with
        // no line end, or LF-only lines. The content always ends in CR LF.
        const auto files = lerPacote(inteiro);
        ASSERT_EQ(files.size(), 1u) << inteiro;
        EXPECT_EQ(files[0].conteudo, "07/2026\t0,1729\t\r\n") << inteiro;
    }
}

TEST(Package, AnyNameOutsideTheKnownTablesRefusesTheWholePackage)
{
    const struct {
        const char* package;
        const char* message;
    } cases[] = {
        {"x\r\njt.tab\r\n1\r\n*\r\n../jt.tab\r\n2\r\n", "não é uma tabela conhecida: \"../jt.tab\""},
        {"x\r\n/home/u/.bashrc\r\nrm -rf ~\r\n", "não é uma tabela conhecida: \"/home/u/.bashrc\""},
        {"x\r\nsub/jt.tab\r\n1\r\n", "não é uma tabela conhecida: \"sub/jt.tab\""},
        {"x\r\n..\\..\\jt.tab\r\n1\r\n", "não é uma tabela conhecida: \"..\\..\\jt.tab\""},
        {"<!DOCTYPE html>\n<html>\n<body>Entre na rede</body>\n", "não é uma tabela conhecida: \"<html>\""},
        {"x\r\njt.tab\r\n1\r\n*\r\nJT.tab\r\n2\r\n", "traz a tabela \"jt.tab\" duas vezes"},
        {"x\r\n\r\n", "não traz nenhuma tabela"},
    };
    // The message quotes the name as received. Any path part, whether "../", a leading "/", "sub/"
    // or "..\\", is refused. An HTML page is refused at "<html>" because its first line is not
    // read. A repeat that differs only in case counts as a duplicate.
    for (const auto& c : cases) EXPECT_NE(refusal(c.package).find(c.message), std::string::npos) << c.package;
}

TEST(ServerList, ReadsSizesAndSumsAndRefusesWhatDoesNotRead)
{
    const std::string sum(64, 'a');
    // This line exercises two spaces, a tab and a single space as separators, along with a blank
    // line. It also has an uppercase sum and a name, "LIST.ver", that is not asked for.
    const auto lista = lerLista(sum + "  12  versao.ver\r\n\r\n" + std::string(64, 'B') + "\t900\tpackage.pk\n" + sum +
                                " 5 LIST.ver\n");
    ASSERT_EQ(lista.size(), 2u);  // a file the program never asks for is skipped
    EXPECT_EQ(itemDaLista(lista, "versao.ver")->tamanho, 12u);
    // The uppercase sum comes back in lowercase.
    EXPECT_EQ(itemDaLista(lista, "package.pk")->sha256, std::string(64, 'b'));
    // The refused forms are a missing name, a sum of 63 characters, a non-hex sum, a negative
    // size, a size of 99999 for versao.ver, and the same name twice.
    for (const std::string& bad : {sum + " 12", sum.substr(1) + " 1 versao.ver", std::string(64, 'g') + " 1 versao.ver",
                                   sum + " -1 versao.ver", sum + " 99999 versao.ver",
                                   sum + " 1 versao.ver\n" + sum + " 2 versao.ver"})
        EXPECT_THROW(lerLista(bad), core::FileFormatError) << bad;

    // The publication line: read number by number, skipped by the list of
    // files; one that does not read, or a second one, refuses the list.
    const std::string publicada = "publicacao 2026.07.15.2\r\n" + sum + " 12 versao.ver\r\n";
    // lerLista skips the publication line and keeps only the file entry.
    EXPECT_EQ(lerLista(publicada).size(), 1u);
    EXPECT_EQ(publicacaoDaLista(publicada), (std::vector<std::uint32_t>{2026, 7, 15, 2}));
    // Without a publication line, publicacaoDaLista returns an empty result rather than throwing.
    EXPECT_FALSE(publicacaoDaLista(sum + " 12 versao.ver\r\n"));
    for (const std::string& bad : {std::string("publicacao 15/07/2026\n"), std::string("publicacao\n"),
                                   std::string("publicacao 1 2\n"), std::string("publicacao 1\npublicacao 2\n")}) {
        EXPECT_THROW(lerLista(bad), core::FileFormatError) << bad;
        EXPECT_THROW(publicacaoDaLista(bad), core::FileFormatError) << bad;
    }
}

TEST(Versions, AreComparedNumberByNumber)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"2.2.0.9", "2.2.0.10", -1},  // digits alone would say 2209 < 22010 too
        {"3.0.0.0", "2.9.9.10", 1},   // ... but here 3000 < 29910
        {"2.2.0.15", "2.2.0.15", 0},
        {"2.2", "2.2.0.0", 0},
        {" 10.0 ", "9.99", 1},
    };
    for (const auto& c : cases) {
        const auto a = lerVersao(c.a), b = lerVersao(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(compararVersoes(*a, *b), c.order) << c.a << " " << c.b;
    }
    // Refused forms are empty text, a comma, an empty part, a prefix, a trailing dot, a sign, a
    // suffix, and a number too large to read.
    for (const char* bad : {"", "2,2", "2..2", "v2.2", "2.2.", "-1", "2.2 beta", "99999999999"})
        EXPECT_FALSE(lerVersao(bad)) << bad;
    // Only the text before the CR LF is kept.
    EXPECT_EQ(primeiraLinha("2.2.0.16\r\noutra"), "2.2.0.16");
}

TEST(Signature, Sha256AndEd25519AgainstOpenssl)
{
    // This is the published SHA-256 value for "abc".
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const auto& keys = updatetest::Keys::get();
    // keys.publicKey is the base64 of the DER public key that openssl wrote.
    const auto key = lerChavePublica(keys.publicKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(lerChavePublica(updatetest::base64(*key)), key);  // the 32 bytes alone also read
    EXPECT_FALSE(lerChavePublica("não é base64"));
    EXPECT_FALSE(lerChavePublica(updatetest::base64("curta")));
    const std::string list = "lista\n";
    std::string sig = keys.sign(list);
    EXPECT_TRUE(assinaturaConfere(list, sig, *key));
    EXPECT_FALSE(assinaturaConfere("lista!\n", sig, *key));
    sig[10] = static_cast<char>(sig[10] ^ 1);
    EXPECT_FALSE(assinaturaConfere(list, sig, *key));
}

TEST(TableInstall, AllOrNone)
{
    testutil::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    const std::string selic = testutil::readBytes(std::string(CALVORA_DATA) + "/selic.tab");
    const std::string urv = testutil::readBytes(std::string(CALVORA_DATA) + "/urv.tab");
    // An old selic.tab is put in place, so a failed install has something of its own to put back.
    testutil::writeBytes(folder + "selic.tab", "velha");
    const auto before = folderBytes(dir.path());
    const std::vector<ArquivoDoPacote> good = {{"selic.tab", selic}, {"urv.tab", urv}};

    // A rename that fails half-way puts back what was replaced.
    EXPECT_THROW(instalarTabelas(folder, good, [](std::size_t i) {
                     // The hook gets each table's index in `good`. Throwing at 1 fails on urv.tab
                     // after selic.tab, so the folder must again hold only selic.tab with "velha".
                     if (i == 1) throw core::FileError("disco cheio");
                 }),
                 core::FileError);
    EXPECT_EQ(folderBytes(dir.path()), before);

    // A table its reader refuses: nothing is replaced, the reader's reason
    // is told under the table's name.
    try {
        // urv.tab is listed first and reads, yet because selic.tab is refused, urv.tab must not
        // appear.
        instalarTabelas(folder, {{"urv.tab", urv}, {"selic.tab", "Mês\tSelic\r\n01/1974\tmuito\r\n"}});
        FAIL();
    } catch (const core::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("traz a tabela \"selic.tab\" com problema"), std::string::npos);
        // The message names the table and carries no ".novo" file name.
        EXPECT_EQ(std::string(e.what()).find(".novo"), std::string::npos) << e.what();
    }
    EXPECT_EQ(folderBytes(dir.path()), before);

    instalarTabelas(folder, good);
    EXPECT_EQ(testutil::readBytes(folder + "selic.tab"), selic);
    EXPECT_EQ(testutil::readBytes(folder + "urv.tab"), urv);
    // Exactly selic.tab and urv.tab remain.
    EXPECT_EQ(folderBytes(dir.path()).size(), 2u);  // no temporary or old copy left
}

TEST(TableInstall, InterestTablesAreCheckedFromTheirThirdRow)
{
    testutil::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    const std::string head = "Juros\t\r\nMês\tTaxa\r\n";
    // Two header lines come before the rows, which are checked from the third line on.
    instalarTabelas(folder, {{"JFpelk.tab", head + "01/2025\t1,00\r\n02/2025\t1,00\r\n"}});
    // The refused tables are a header with no rows, month 13, months out of order, and a rate that
    // is not a number.
    for (const std::string& bad : {head, head + "13/2025\t1\r\n", head + "02/2025\t1\r\n01/2025\t1\r\n",
                                   head + "01/2025\tum\r\n"})
        EXPECT_THROW(instalarTabelas(folder, {{"JFpelkfp.tab", bad}}), core::FileFormatError) << bad;
    // A refused table is never written, not even when no copy existed before.
    EXPECT_FALSE(std::filesystem::exists(folder + "JFpelkfp.tab"));
}

// The public debtor's interest table, shipped to 12/2021, goes in over one
// that ends in 04/2012; the shorter one never goes back over it.
TEST(TableInstall, ThePublicDebtorsInterestTableNeverGoesBack)
{
    testutil::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    const std::string completa = testutil::readBytes(std::string(CALVORA_DATA) + "/JFpelkfp.tab");
    const std::size_t k = completa.find("\r\n04/2012\t");
    ASSERT_NE(k, std::string::npos);
    // The search for CR LF starts at k+2 to skip the one before "04/2012"; adding 2 keeps that
    // row's own line end, so ate2012 ends just after the 04/2012 row.
    const std::string ate2012 = completa.substr(0, completa.find("\r\n", k + 2) + 2);
    // This holds only if the shipped table goes past 04/2012.
    ASSERT_NE(ate2012, completa);
    testutil::writeBytes(folder + "JFpelkfp.tab", ate2012);

    instalarTabelas(folder, {{"JFpelkfp.tab", completa}});
    EXPECT_EQ(testutil::readBytes(folder + "JFpelkfp.tab"), completa);
    try {
        instalarTabelas(folder, {{"JFpelkfp.tab", ate2012}});
        FAIL() << "the table went back";
    } catch (const core::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("traz a tabela \"JFpelkfp.tab\" até 04/2012, anterior à tabela instalada, "
                                             "que vai até 12/2021."),
                  std::string::npos)
            << e.what();
    }
    // The refused shorter table leaves the installed full one unchanged.
    EXPECT_EQ(testutil::readBytes(folder + "JFpelkfp.tab"), completa);
}
