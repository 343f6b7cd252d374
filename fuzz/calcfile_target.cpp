// The calculation file opened by the whole program as a user opens one:
// the case window closed with "&Fechar", then "Abrir" on the main window,
// "&Não" to saving the calculation in hand, and the file chosen in the
// dialog. Every window's read handler runs on what the file holds.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "forms/controls.h"
#include "program.h"
#include "shell/calcfile.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "targets.h"

namespace calvora::fuzz {

namespace {

void check(bool ok, const char* promise)
{
    if (!ok) throw Violation(promise);
}

std::string lerArquivo(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void gravarArquivo(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The calculation every input is opened over: a case with its dates, a
// salary history and overtime by the weekly card, as a user leaves one
// (windows-1252, as the program writes it).
constexpr std::string_view kAnterior =
    "[Inicio]\r\nVersao=Vers 2.2\r\n"
    "[FormEV]\r\nEdit_ProcN=0001234-56.2024.5.02.0001\r\nEdit_Reclamente=Jos\xE9 da Silva\r\n"
    "dtadmissao=15/03/2020\r\ndtademissao=20/04/2021\r\n"
    "ST1@c=2\r\nST1=3\r\nST1@0=03/2020,\r\nST1@1=1.500,00,\r\nST1@2=04/2020,\r\n"
    "Chverbas@10=true\r\n"
    "[F_HEs]\r\nRcart44=true\r\n"
    "[FFim]\r\n";

// Texts of the standard library's own exceptions: a message that carries
// one is a fault of a reader, not a refusal the user can act on.
constexpr const char* kTextosDeFalha[] = {"std::",  "basic_string", "vector::", "_M_",  "map::at", "stoi", "stol",
                                          "stod",   "stoul",        "bad_",     "Erro desconhecido"};

bool textoDeFalha(const std::string& t)
{
    for (const char* f : kTextosDeFalha)
        if (t.find(f) != std::string::npos) return true;
    return false;
}

std::string nomeDoCalculo(App& a) { return FNCalc(a).Encalc.text(); }

// "&Fechar" on the case window, if it is shown: it writes the calculation
// in hand to its working file and frees the main window's buttons.
void fecharSeMostrado(Programa& p)
{
    App& a = p.app();
    TFormEV& ev = FormEV(a);
    if (ev.visible()) a.run([&] { ev.BFechar.click(); });
}

// "Abrir" on the main window, the file chosen in its dialog.
void abrir(Programa& p, const std::string& path)
{
    App& a = p.app();
    fecharSeMostrado(p);
    p.fileDialogs.answers.clear();
    p.fileDialogs.answer(path);
    a.run([&] { Form1(a).SpeedButton18.click(); });
}

// The calculation in hand as "&Fechar" writes it.
std::string fechar(Programa& p)
{
    fecharSeMostrado(p);
    return lerArquivo(Form1(p.app()).workingFile());
}

// The cells of the grids of every window a calculation file may hold.
std::uint64_t celulas(App& a)
{
    std::uint64_t n = 0;
    for (const std::string& nome : TFormEV::secoesDoArquivo())
        for (const forms::Component* c : a.window(nome).components())
            if (c->kind() == forms::Kind::StringGrid) {
                const auto& g = static_cast<const forms::StringGrid&>(*c);
                n += static_cast<std::uint64_t>(g.rowCount()) * static_cast<std::uint64_t>(g.colCount());
            }
    return n;
}

// What those grids hold before any file is read: the windows a file leaves
// out keep them.
std::uint64_t celulasIniciais(App& a)
{
    static const std::uint64_t n = celulas(a);
    return n;
}

// No message but the question "Abrir" asks of a calculation in hand.
bool semMensagens(const Programa& p)
{
    for (const std::string& t : p.dialogs.textos)
        if (t != "Deseja salvar o cálculo anterior?") return false;
    return true;
}

bool algumaMensagemNomeia(const Programa& p, const std::string& path)
{
    for (const std::string& t : p.dialogs.textos)
        if (t.find("\"" + path + "\"") != std::string::npos) return true;
    return false;
}

}  // namespace

void calcFile(std::string_view data)
{
    Programa& p = Programa::instancia();
    App& a = p.app();
    celulasIniciais(a);
    const std::string anterior = p.documentos() + "anterior.pre";
    const std::string arquivo = p.documentos() + "aberto.pre";
    // The previous calculation in hand, as the last input may have left
    // another one.
    if (nomeDoCalculo(a) != "anterior.pre") {
        gravarArquivo(anterior, kAnterior);
        p.dialogs.textos.clear();
        abrir(p, anterior);
        check(nomeDoCalculo(a) == "anterior.pre" && semMensagens(p), "the previous calculation opens");
    }
    fecharSeMostrado(p);
    const std::string antes = FormEV(a).textoDoCalculo();
    const std::string arquivoAntes = lerArquivo(anterior);

    gravarArquivo(arquivo, data);
    p.dialogs.textos.clear();
    abrir(p, arquivo);
    for (const std::string& t : p.dialogs.textos) check(!textoDeFalha(t), "no message carries a fault's own text");
    if (nomeDoCalculo(a) != "aberto.pre") {
        // Refused: a message names the file, and the calculation in hand is
        // whole, in the windows and in its working file.
        check(algumaMensagemNomeia(p, arquivo), "a refused file is named in a message");
        check(nomeDoCalculo(a) == "anterior.pre", "the previous working file stays in hand");
        check(Form1(a).windowsHoldWorkingFile, "the previous calculation stays bound to its file");
        check(FormEV(a).textoDoCalculo() == antes, "the previous calculation stays whole");
        check(lerArquivo(anterior) == arquivoAntes, "the previous working file is unchanged");
        check(!FormEV(a).visible() && Form1(a).SpeedButton18.enabled(), "a refused file leaves the main window free");
        return;
    }
    check(Form1(a).windowsHoldWorkingFile, "an opened calculation is bound to its file");
    check(celulas(a) <= kMaxCalculationCells + celulasIniciais(a), "the grids stay within the cell ceiling");
    // What opened saves, and the saved file opens to the same bytes.
    p.dialogs.textos.clear();
    const std::string primeira = fechar(p);
    check(semMensagens(p), "an opened calculation saves");
    abrir(p, arquivo);
    // The calculation in hand has the same name: a refusal shows only in
    // its message.
    check(nomeDoCalculo(a) == "aberto.pre" && !algumaMensagemNomeia(p, arquivo), "a saved calculation opens again");
    p.dialogs.textos.clear();
    const std::string segunda = fechar(p);
    check(semMensagens(p), "a reopened calculation saves");
    check(primeira == segunda, "a saved calculation reopens to the same bytes");
}

}  // namespace calvora::fuzz
