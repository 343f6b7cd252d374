// The program killed dead in the middle of each command that writes files:
// "Salvar", the case window's "&Fechar" and "Salvar Backup", "Finali&zar",
// the table update and the HTML editor's save. Each command runs in a child
// process once per file operation it performs, stopped (no destructors, no
// flush) just before operation n; after each stop the program starts again
// on the same folders, and every file there must be as before the command
// or as after it, whole: the report pair and the tables of the update as one
// set, and none of the program's temporary files left. A complete run and
// the state before it are the two references.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fileio.h"
#include "editor/feditor.h"
#include "editor/htmlpage.h"
#include "platform/http.h"
#include "platform/network.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "update/fatualizacao.h"
#include "update/update_server.h"

using namespace calvora;
namespace fs = std::filesystem;

namespace {

// Four years of contract, the night premium taken from the time card, whose
// Fridays run to 23:30: a case that writes every kind of file.
const SampleCase kCaso{.admissao = "01/03/2020", .noturno = true, .abrirOpcoes = false};

// Every file under the test's folders, by its path below them, with its bytes.
using Estado = std::map<std::string, std::string>;

constexpr const char* kServidor = "https://atualiza.exemplo";

struct Comando {
    std::string nome;
    // In the child, before the crash point is set: what the user does
    // before the command (typing, walking pages).
    std::function<void()> preparar;
    // The command itself, counted.
    std::function<void()> agir;
    // Files (below the folders) that are one set: all as before or all as
    // after, never some of each.
    std::vector<std::vector<std::string>> conjuntos;
    // Files the complete run must change.
    std::vector<std::string> mudados;
    // What the complete run shows.
    std::vector<std::string> mensagens;
};

struct Saida {
    int codigo = -1;
    long operacoes = 0;
    std::vector<std::string> mensagens;
};

class Quedas : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        plat::setHttp(&http);
        plat::setNetwork(&network);
        processos = dir.file("home/Processos") + "/";
        fs::create_directories(processos);
    }
    void TearDown() override
    {
        plat::setHttp(nullptr);
        plat::setNetwork(nullptr);
        AppFixture::TearDown();
    }

    std::string relativo(const fs::path& p) const { return fs::relative(p, dir.path()).string(); }

    Estado foto() const
    {
        Estado e;
        for (const auto& f : fs::recursive_directory_iterator(dir.path()))
            if (f.is_regular_file()) e[relativo(f.path())] = testutil::readBytes(f.path().string());
        return e;
    }

    // The folders put back as they were in e.
    void repor(const Estado& e)
    {
        std::vector<fs::path> sobras;
        for (const auto& f : fs::recursive_directory_iterator(dir.path()))
            if (f.is_regular_file() && !e.count(relativo(f.path()))) sobras.push_back(f.path());
        for (const fs::path& p : sobras) fs::remove(p);
        for (const auto& [nome, bytes] : e) {
            const std::string caminho = dir.file(nome);
            if (fs::exists(caminho) && testutil::readBytes(caminho) == bytes) continue;
            fs::create_directories(fs::path(caminho).parent_path());
            testutil::writeBytes(caminho, bytes);
        }
    }

    // Every file an hour older: the next start comes later than the stop,
    // as it does for a user (the start leaves alone what was written in its
    // own second, which may be another instance at work).
    void envelhecer()
    {
        const auto antes = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& f : fs::recursive_directory_iterator(dir.path()))
            if (f.is_regular_file()) fs::last_write_time(f.path(), antes);
    }

    // corpo in a child process; its exit code, the file operations it
    // counted and the messages it showed.
    Saida filho(const std::function<void()>& corpo)
    {
        int canal[2];
        if (::pipe(canal) != 0) return {};
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(canal[0]);
            dialogs.shown.clear();
            int codigo = 0;
            try {
                corpo();
            } catch (...) {
                codigo = 3;
            }
            std::string saida = std::to_string(core::fileOperations()) + "\n";
            for (const std::string& t : dialogs.texts()) saida += t + "\x1f";
            for (std::size_t feito = 0; feito < saida.size();) {
                const ssize_t n = ::write(canal[1], saida.data() + feito, saida.size() - feito);
                if (n <= 0) break;
                feito += static_cast<std::size_t>(n);
            }
            ::_exit(codigo);
        }
        ::close(canal[1]);
        std::string lido;
        char buf[4096];
        for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;) lido.append(buf, static_cast<std::size_t>(n));
        ::close(canal[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        Saida s;
        s.codigo = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        const auto fimDaLinha = lido.find('\n');
        if (fimDaLinha != std::string::npos) {
            s.operacoes = std::stol(lido.substr(0, fimDaLinha));
            std::string resto = lido.substr(fimDaLinha + 1);
            for (std::size_t p; (p = resto.find('\x1f')) != std::string::npos; resto.erase(0, p + 1))
                s.mensagens.push_back(resto.substr(0, p));
        }
        return s;
    }

    // The command in a child, stopped before operation n (n = 0: not at all).
    Saida executar(const Comando& c, long n)
    {
        return filho([&] {
            c.preparar();
            core::setCrashPoint(n > 0 ? n : LONG_MAX);
            c.agir();
        });
    }

    // The program started again on the folders, later; what they then hold.
    Estado reiniciar()
    {
        envelhecer();
        const Saida s = filho([&] {
            (void)app.release();  // the stopped program's memory is no more; never destroyed
            start();
        });
        EXPECT_EQ(s.codigo, 0) << "o programa não recomeçou";
        return foto();
    }

    // Every calculation file of the folders opened by a started program
    // ("Backup" with the file chosen), each showing its claimant: the
    // messages that opening showed.
    std::vector<std::string> abrirCalculos()
    {
        std::vector<std::string> calculos;
        for (const auto& [nome, bytes] : foto())
            if (nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".pre") == 0) calculos.push_back(dir.file(nome));
        const Saida s = filho([&] {
            (void)app.release();
            start();
            for (const std::string& c : calculos) {
                fileDialogs.answer(c);
                click(Form1(*app).SpeedButton4);
                if (FormEV(*app).Edit_Reclamente.text().rfind("Maria", 0) != 0) throw std::runtime_error(c);
            }
        });
        EXPECT_EQ(s.codigo, 0) << "um cálculo não abriu";
        EXPECT_GE(calculos.size(), 2u);
        return s.mensagens;
    }

    // What the folders hold after a stop at point n, against the state
    // before the command (velho) and after it (novo).
    bool conferir(const Comando& c, long n, const Estado& velho, const Estado& novo, const Estado& agora)
    {
        const int falhas = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        const std::string onde = c.nome + ", parado antes da operação " + std::to_string(n) + ": ";
        auto igual = [&agora](const Estado& ref, const std::string& f) {
            const auto a = agora.find(f);
            const auto r = ref.find(f);
            if (a == agora.end() || r == ref.end()) return a == agora.end() && r == ref.end();
            return a->second == r->second;
        };
        for (const auto& [f, bytes] : agora)
            if (!velho.count(f) && !novo.count(f)) ADD_FAILURE() << onde << "sobrou " << f;
        std::set<std::string> todos;
        for (const Estado* e : {&velho, &novo})
            for (const auto& [f, bytes] : *e) todos.insert(f);
        for (const std::string& f : todos)
            if (!igual(velho, f) && !igual(novo, f)) ADD_FAILURE() << onde << f << " não é o de antes nem o de depois";
        for (const auto& conjunto : c.conjuntos) {
            bool todosVelhos = true;
            bool todosNovos = true;
            for (const std::string& f : conjunto) {
                todosVelhos = todosVelhos && igual(velho, f);
                todosNovos = todosNovos && igual(novo, f);
            }
            if (!todosVelhos && !todosNovos) ADD_FAILURE() << onde << "misturou " << ::testing::PrintToString(conjunto);
        }
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == falhas;
    }

    // The sweep of one command from the folders as they stand.
    void varrerComando(const Comando& c)
    {
        const auto inicio = std::chrono::steady_clock::now();
        const Estado antes = foto();
        const Estado velho = reiniciar();
        repor(antes);
        const Saida completo = executar(c, 0);
        ASSERT_EQ(completo.codigo, 0) << c.nome;
        EXPECT_EQ(completo.mensagens, c.mensagens) << c.nome;
        const Estado novo = reiniciar();
        for (const std::string& f : c.mudados) {
            EXPECT_TRUE(novo.count(f)) << c.nome << ": " << f;
            EXPECT_NE(velho.count(f) ? velho.at(f) : "", novo.count(f) ? novo.at(f) : "") << c.nome << ": " << f;
        }
        // Both references open whole.
        EXPECT_EQ(abrirCalculos(), std::vector<std::string>{}) << c.nome << ", depois";
        repor(antes);
        EXPECT_EQ(abrirCalculos(), std::vector<std::string>{}) << c.nome << ", antes";

        for (long n = 1; n <= completo.operacoes; ++n) {
            repor(antes);
            const Saida parado = executar(c, n);
            ASSERT_EQ(parado.codigo, core::kCrashExitCode) << c.nome << ": a operação " << n << " não foi alcançada";
            // The first point that goes wrong says enough.
            if (!conferir(c, n, velho, novo, reiniciar())) break;
        }
        repor(antes);
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        std::printf("%s: %ld pontos de parada, %.1f s\n", c.nome.c_str(), completo.operacoes, segundos);
    }

    // The case entered and finalised; saved as "caso.pre" in a folder of
    // the user's, changed and written to its working file after that; the
    // report opened in the HTML editor and saved beside it; the update
    // server ready with three changed tables.
    void montar()
    {
        start();
        ASSERT_EQ(calvora::buildSampleCase(*app, kCaso), std::vector<std::string>{});
        // What makes the files worth keeping: overtime and the night
        // premium in the summary.
        const core::Grid& resumo = FFim(*app).STresumo;
        for (const char* verba : {"Horas Extras", "Adicional Noturno"}) {
            std::string valor;
            for (int r = 1; r < resumo.rowCount(); ++r)
                if (resumo.cell(0, r) == verba) valor = resumo.cell(2, r);
            EXPECT_NE(valor, "") << verba;
            EXPECT_NE(valor, "0,00") << verba;
        }
        fileDialogs.answer(processos + "caso.pre");
        click(Form1(*app).SpeedButton17);
        FormEV(*app).Edit_Reclamente.setText("Maria da Silva Souza");
        app->run([&] { FormEV(*app).salvarx(); });
        fileDialogs.answer(processos + "relatorio.html");
        click(Form1(*app).AbrirarquivonoEditorPadrodoWindows1);
        ASSERT_TRUE(FEditor(*app).visible());
        ASSERT_EQ(dialogs.texts(), std::vector<std::string>{});

        testutil::writeBytes(program + "atualizacao.ini",
                             "[Atualizacao]\r\nServidor=" + std::string(kServidor) +
                                 "\r\nUsuario=leitor\r\nSenha=segredo\r\nChavePublica=" +
                                 updatetest::Keys::get().publicKey + "\r\n");
        std::string pacote = "Calvora - tabelas\r\n";
        for (const char* t : kTabelas) pacote += std::string(t) + "\r\n" + tabelaMudada(t) + "*\r\n";
        const std::map<std::string, std::string> arquivos{{"versao.ver", system.programVersion + "\r\n"},
                                                          {"package.pk", pacote}};
        auto url = [](const std::string& n) { return std::string(kServidor) + "/indices/pelk/" + n; };
        for (const auto& [nome, bytes] : arquivos) http.answers[url(nome)].body = bytes;
        const std::string lista = updatetest::listOf(arquivos);
        http.answers[url("sha256.lst")].body = lista;
        http.answers[url("sha256.lst.sig")].body = updatetest::Keys::get().sign(lista);
        dialogs.shown.clear();
    }

    // A table of the data folder with the last figure of its last line
    // changed: still a table its reader takes.
    std::string tabelaMudada(const std::string& nome)
    {
        std::string t = testutil::readBytes(program + nome);
        const auto virgula = t.rfind(',');
        char& c = t[virgula + 1];
        c = c == '9' ? '8' : static_cast<char>(c + 1);
        return t;
    }

    std::string dados(const std::string& nome) const { return "programa/" + nome; }
    std::string trabalho() const { return relativo(Form1(*app).workingFile()); }

    static constexpr const char* kTabelas[] = {"selic.tab", "urv.tab", "salmin.tab"};

    // The case window shown and the claimant's name changed.
    void mudarOCaso(const std::string& reclamante)
    {
        app->run([&] { FormEV(*app).show(); });
        FormEV(*app).Edit_Reclamente.setText(reclamante);
    }

    // The sweep of one command on the case.
    void varrer(const std::string& nome)
    {
        montar();
        ASSERT_FALSE(HasFailure());
        const std::vector<std::string> relatorios{dados("calpelk.html"), dados("calpelkq.html")};
        const std::vector<std::string> tabelas{dados(kTabelas[0]), dados(kTabelas[1]), dados(kTabelas[2])};
        const std::vector<Comando> comandos{
            {"Salvar", [] {},
             [this] {
                 fileDialogs.answer(processos + "caso.pre");
                 click(Form1(*app).SpeedButton17);
             },
             {}, {"home/Processos/caso.pre"}, {}},
            {"Fechar", [this] { mudarOCaso("Maria Souza"); }, [this] { click(FormEV(*app).BFechar); }, {},
             {trabalho()}, {}},
            {"Salvar Backup", [this] { mudarOCaso("Maria S. Souza"); }, [this] { click(FormEV(*app).Button19); },
             {}, {trabalho()}, {}},
            {"Finalizar",
             [this] {
                 FFim(*app).Ehono.setText("12,00");
                 calvora::finalizeSampleCase(*app, false);
             },
             [this] { click(FFim(*app).Bfinalizar); }, {relatorios}, relatorios, {}},
            {"Atualizar tabelas", [] {},
             [this] {
                 app->run([&] { Form1(*app).SpeedButton7.click(); });
                 app->run([&] { Fatualizacao(*app).Button1.click(); });
             },
             {tabelas}, tabelas, {"Download das tabelas Concluído"}},
            {"Salvar no editor",
             [this] {
                 FEditor(*app).WB.recording().document += "<p>Conferido.</p>";
                 FEditor(*app).modificado = true;
             },
             [this] {
                 fileDialogs.answer(processos + "relatorio.html");
                 click(FEditor(*app).SpeedButton14);
             },
             {}, {"home/Processos/relatorio.html"}, {}},
        };
        for (const Comando& c : comandos)
            if (c.nome == nome) return varrerComando(c);
        FAIL() << nome;
    }

    std::string processos;
    plat::RecordingHttp http;
    plat::HeadlessNetwork network;
};

}  // namespace

// "Salvar" to a folder of the user's: the saved calculation is the old one
// or the new one, and the copy under way never stays there.
TEST_F(Quedas, Salvar) { varrer("Salvar"); }

// The case window's "&Fechar" and "Salvar Backup": the working file.
TEST_F(Quedas, FecharDoCaso) { varrer("Fechar"); }
TEST_F(Quedas, SalvarBackup) { varrer("Salvar Backup"); }

// "Finali&zar": the working file and the two report files, old pair or new.
TEST_F(Quedas, Finalizar) { varrer("Finalizar"); }

// The table update: the three tables of the package all old or all new.
TEST_F(Quedas, AtualizarTabelas) { varrer("Atualizar tabelas"); }

// The HTML editor's save, to a folder of the user's.
TEST_F(Quedas, SalvarNoEditor) { varrer("Salvar no editor"); }
