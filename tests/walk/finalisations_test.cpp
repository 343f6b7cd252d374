// A finalisation is a function of the calculation: each reference
// finalised twice, finalised again after "Refazer" with nothing changed,
// and saved, opened in a fresh program, walked and finalised, gives the
// file, summary and report of one finalisation. The walks after "Refazer"
// and "Abrir" go through every grid of each page, as the keys of a user
// do, so that what a grid does as it is left runs over what the file gave
// back.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/fileio.h"
#include "report/reportwindows.h"
#include "shell/mainwindow.h"
#include "walk.h"

using namespace walk;

class Finalizacoes : public ::testing::TestWithParam<std::size_t> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam()]; }
    Programa programa;
};

TEST_P(Finalizacoes, DuasVezesRefeitaEReabertaValemUma)
{
    const Referencia& r = referencia();
    montaReferencia(programa, r);
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ": " << s;
    const Estado umaVez = estado(programa.app());
    const std::vector<Excecao> x = excecoes(Passagem::IdaEVolta);

    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ", de novo: " << s;
    const std::vector<std::string> duas = diferencas(umaVez, estado(programa.app()), r.nome + ": finalizada duas vezes", x);
    EXPECT_TRUE(duas.empty()) << r.nome << " finalizado duas vezes:" << juntas(duas, "");

    refaz(programa);
    EXPECT_TRUE(avancaPelasGrades(programa)) << r.nome << ": depois de \"Refazer\", a cadeia não chegou ao fim";
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ", refeito: " << s;
    const std::vector<std::string> refeito =
        diferencas(semDigitados(umaVez), semDigitados(estado(programa.app())),
                   r.nome + ": finalizada de novo depois de \"Refazer\"", x);
    EXPECT_TRUE(refeito.empty()) << r.nome << " refeito e finalizado:" << juntas(refeito, "");

    const std::string salvo = programa.docs + "/" + r.nome + " finalizado.pre";
    programa.arquivos.answer(salvo);
    programa.executa([&] { calvora::Form1(programa.app()).SpeedButton17.click(); });
    ASSERT_TRUE(core::fileExists(salvo)) << r.nome << ": \"Salvar\" não gravou o cálculo";
    programa.inicia();
    programa.arquivos.answer(salvo);
    programa.executa([&] { calvora::Form1(programa.app()).SpeedButton18.click(); });
    EXPECT_TRUE(avancaPelasGrades(programa)) << r.nome << ": o cálculo aberto não chegou ao fim da cadeia";
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ", reaberto: " << s;
    const std::vector<std::string> reaberto =
        diferencas(semDigitados(umaVez), semDigitados(estado(programa.app())),
                   r.nome + ": salva, aberta num programa novo e finalizada", x);
    EXPECT_TRUE(reaberto.empty()) << r.nome << " salvo, aberto num programa novo e finalizado:"
                                  << juntas(reaberto, "");
}

INSTANTIATE_TEST_SUITE_P(Referencias, Finalizacoes, ::testing::Range<std::size_t>(0, referencias().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return referencias()[info.param].nome;
                         });

// One calculation, one report: with a month left blank in every typed
// column of every claim (the windows fill it with the zero of its column
// before they compute), in each input mode of the overtime, the report
// files read from the working file ("Refazer") and from the file saved and
// opened in a fresh program, every grid of the chain passed through by the
// keys on the way, are byte for byte the report files of the session, and
// so are the calculation file and the summary.
class UmRelatorio : public ::testing::TestWithParam<const char*> {};

TEST_P(UmRelatorio, MesesEmBrancoDaoOMesmoRelatorioDepoisDeRefazerEDeAbrir)
{
    Programa programa;
    programa.inicia();
    programa.dialogos.textos.clear();
    for (const std::string& s : completaComUmMesEmBranco(programa, {}, true, GetParam())) ADD_FAILURE() << s;
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << s;
    for (const std::string& s : programa.dialogos.textos) ADD_FAILURE() << "mostrou: " << s;
    auto relatorios = [&] {
        std::vector<std::string> r;
        for (const char* nome : {"calpelk.html", "calpelkq.html"})
            r.push_back(core::readFileBytes(programa.app().session().dataFile(nome)));
        return r;
    };
    // The first line of two reports that differs, with its number.
    auto primeiraDiferenca = [](const std::string& a, const std::string& b) {
        std::size_t linha = 1, i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) linha += a[i++] == '\n';
        const std::size_t de = a.rfind('\n', i ? i - 1 : 0);
        const std::size_t inicio = de == std::string::npos ? 0 : de + 1;
        auto naLinha = [&](const std::string& t) { return t.substr(inicio, t.find('\n', inicio) - inicio).substr(0, 300); };
        return "linha " + std::to_string(linha) + ": " + naLinha(a) + "\n  ->  " + naLinha(b);
    };
    const std::vector<std::string> naSessao = relatorios();
    const Estado umaVez = semDigitados(estado(programa.app()));
    const std::vector<Excecao> x = excecoes(Passagem::IdaEVolta);
    auto confere = [&](const std::string& como) {
        const std::vector<std::string> agora = relatorios();
        for (std::size_t k = 0; k < agora.size(); ++k)
            EXPECT_TRUE(agora[k] == naSessao[k]) << como << ", o relatório " << k << " mudou na "
                                                 << primeiraDiferenca(naSessao[k], agora[k]);
        const std::vector<std::string> difs = diferencas(umaVez, semDigitados(estado(programa.app())), como, x);
        EXPECT_TRUE(difs.empty()) << como << ":" << juntas(difs, "");
    };

    refaz(programa);
    EXPECT_TRUE(avancaPelasGrades(programa)) << "depois de \"Refazer\", a cadeia não chegou ao fim";
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << "refeito: " << s;
    confere("refeito");

    const std::string salvo = programa.docs + "/meses em branco.pre";
    programa.arquivos.answer(salvo);
    programa.executa([&] { calvora::Form1(programa.app()).SpeedButton17.click(); });
    ASSERT_TRUE(core::fileExists(salvo)) << "\"Salvar\" não gravou o cálculo";
    programa.inicia();
    programa.arquivos.answer(salvo);
    programa.executa([&] { calvora::Form1(programa.app()).SpeedButton18.click(); });
    EXPECT_TRUE(avancaPelasGrades(programa)) << "o cálculo aberto não chegou ao fim da cadeia";
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << "reaberto: " << s;
    confere("salvo, aberto num programa novo e finalizado");
    for (const std::string& s : programa.dialogos.textos) ADD_FAILURE() << "mostrou: " << s;
}

INSTANTIATE_TEST_SUITE_P(HorasExtras, UmRelatorio, ::testing::Values("Rdvucp", "Rcart44", "Rdqtd", "Rdvm"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The intrajornada's hours typed under "50" and "100" and the percentages
// then reordered owe what the hours typed under their percentages in the
// final order owe: a typed value follows its column's title, never its
// place.
TEST(ColunasReordenadas, CadaValorFicaComOTituloDaSuaColuna)
{
    Programa programa;
    auto finalizada = [&](bool reordenadas) {
        programa.inicia();
        programa.dialogos.textos.clear();
        for (const std::string& s : repetida(programa, true, reordenadas)) ADD_FAILURE() << s;
        for (const std::string& s : finaliza(programa)) ADD_FAILURE() << s;
        return semDigitados(estado(programa.app()));
    };
    const Estado naOrdem = finalizada(false);
    const Estado reordenada = finalizada(true);
    const std::vector<std::string> difs =
        diferencas(naOrdem, reordenada, "colunas reordenadas", excecoes(Passagem::IdaEVolta));
    EXPECT_TRUE(difs.empty()) << "as horas digitadas e os percentuais reordenados não valem o mesmo que digitados na "
                                 "ordem final:"
                              << juntas(difs, "");
}

// The correction the finalisation lays again over the claims' grids when
// the debtor's rule may differ from the one they were built with: for the
// debtor they were built for it changes nothing, on every reference, so
// that its column rule (the value before the factor, the corrected value
// after it, the month each row falls due) is every sheet's own.
class CorrecaoDasGrades : public ::testing::TestWithParam<std::size_t> {
protected:
    Programa programa;
};

TEST_P(CorrecaoDasGrades, DeNovoPeloMesmoDevedorNadaMuda)
{
    const Referencia& r = referencias()[GetParam()];
    montaReferencia(programa, r);
    const Estado antes = estado(programa.app(), false);
    programa.executa([&] { calvora::FFim(programa.app()).corrigirGrades(); });
    EXPECT_TRUE(programa.dialogos.textos.empty()) << juntas(programa.dialogos.textos, "mostrou: ");
    const std::vector<std::string> difs =
        diferencas(antes, estado(programa.app(), false), r.nome + ": corrigida de novo", {});
    EXPECT_TRUE(difs.empty()) << r.nome << " corrigida de novo pelo mesmo devedor:" << juntas(difs, "");
}

INSTANTIATE_TEST_SUITE_P(Referencias, CorrecaoDasGrades, ::testing::Range<std::size_t>(0, referencias().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return referencias()[info.param].nome;
                         });
