#include "shell/holidays.h"

#include <unordered_map>
#include <vector>

#include "core/cp1252.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"
#include "overtime/overtime.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

namespace calvora {

namespace {

const char* const kDiasDaSemana[7] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
const char* const kFixos[8] = {"01/01", "21/04", "01/05", "07/09", "12/10", "02/11", "15/11", "25/12"};
// Days from Easter Sunday of the movable holidays, in switch order.
constexpr int kMoveis[8] = {-2, 0, 60, -51, -50, -49, -48, -47};

constexpr int kLinhasDoArquivo = 36;
constexpr int kOutrosFeriados = 20;
// "feriados.tab" is a few hundred bytes; anything far larger is not it.
constexpr std::size_t kMaxBytes = 64 * 1024;

const char* diaDaSemana(core::Date d) { return kDiasDaSemana[d.dayOfWeek() - 1]; }

// Weighted decimal hours of a time "hh:mm".
std::string horasPonderadas(const std::string& hora, const std::string& sperc, bool soAdicional)
{
    const std::string hh = core::ObterTermo(1, ":", hora);
    std::string mm = core::ObterTermo(2, ":", hora);
    // Minutes as hundredths of an hour, a whole number: 10 minutes are 17.
    if (core::cck(mm)) mm = core::formatFloat("00", core::StrToFloat(mm) / 60 * 100);
    const long double horas = core::RP(core::formatFloat("#,#00.00", core::RP(hh + "," + mm)));
    const long double perc = core::RP(sperc);
    const long double v = soAdicional ? horas * perc / 100 : horas * (1 + perc / 100);
    return core::formatFloat("#,#00.00", v);
}

// The fields of a time cut at its colons; a missing field counts 0.
std::vector<long long> campos(const std::string& t, int n)
{
    std::vector<long long> out(n, 0);
    for (int i = 0; i < n; ++i) {
        const std::string f = core::trim(core::ObterTermo(i + 1, ":", t));
        if (!f.empty()) out[i] = core::StrToInt(f);
    }
    return out;
}

std::string doisDigitos(long long v)
{
    const std::string s = std::to_string(v);
    return v >= 0 && v < 10 ? "0" + s : s;
}

std::string somaHoras(const std::string& a, const std::string& b, int n)
{
    const std::vector<long long> x = campos(a, n), y = campos(b, n);
    std::vector<long long> s(n);
    long long vai = 0;
    for (int i = n - 1; i >= 0; --i) {
        s[i] = x[i] + y[i] + vai;
        vai = 0;
        if (i > 0) {
            vai = s[i] / 60;
            s[i] %= 60;
        }
    }
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? ":" : "") + doisDigitos(s[i]);
    return out;
}

}  // namespace

TForm8::TForm8(App& app) : Window(app, "Form8", "Feriados")
{
    stayOnTop = true;
    sizeable = false;
    OutFer.editing = true;
    OutFer.OnGetEditMask = [this](int c, int r, std::string& mask) { OutFerGetEditMask(c, r, mask); };
    Memo2.setVisible(false);
    Gravar.OnClick = [this] { GravarClick(); };
    Button11.OnClick = [this] { Button11Click(); };

    // Where the window shows its parts: movable holidays, fixed holidays and
    // the other dates side by side, the buttons below.
    bounds = {0, 0, 560, 330};
    Label1.bounds = {12, 8, 170, 20};
    Label2.bounds = {200, 8, 150, 20};
    Label3.bounds = {360, 8, 150, 20};
    const auto switches = chaves();
    for (int i = 0; i < 8; ++i) {
        switches[i]->bounds = {12, 32 + i * 28, 180, 24};
        switches[i + 8]->bounds = {200, 32 + i * 28, 140, 24};
    }
    OutFer.bounds = {360, 32, 180, 220};
    OutFer.defaultColWidth = 150;
    Gravar.bounds = {352, 286, 90, 30};
    Button11.bounds = {450, 286, 90, 30};
}

std::array<forms::CheckBox*, 16> TForm8::chaves()
{
    return {&CheckBox1,  &CheckBox2,  &CheckBox3,  &CheckBox4,  &CheckBox5,  &CheckBox6,  &CheckBox7,  &CheckBox8,
            &CheckBox9,  &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13, &CheckBox14, &CheckBox15, &CheckBox16};
}

void TForm8::lerFeriados()
{
    const std::string path = app().Form1().dataFile("feriados.tab");
    const std::vector<std::string> linhas =
        core::fileExists(path) ? core::readTextLines(path, kMaxBytes) : std::vector<std::string>();
    auto linha = [&](std::size_t i) { return i < linhas.size() ? linhas[i] : std::string(); };
    const auto boxes = chaves();
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(linha(i) == "Sim");
    core::Grid::Batch batch(OutFer);
    for (int r = 0; r < kOutrosFeriados; ++r) OutFer.setCell(0, r, linha(boxes.size() + r));
}

void TForm8::GravarClick()
{
    // A date still being typed in the grid is kept: the editor loses the focus first.
    setActiveControl(nullptr);
    Memo2.clear();
    for (forms::CheckBox* b : chaves()) Memo2.add(b->checked() ? "Sim" : "Nao");
    for (int r = 0; r < kOutrosFeriados; ++r) Memo2.add(core::oneLine(OutFer.cell(0, r)));
    std::string bytes;
    for (const std::string& l : Memo2.lines()) bytes += core::utf8ToCp1252(l) + "\r\n";
    static_assert(16 + kOutrosFeriados == kLinhasDoArquivo);
    core::writeFileAtomic(app().Form1().dataFile("feriados.tab"), bytes);
}

void TForm8::Button11Click() { close(); }

void TForm8::OutFerGetEditMask(int ACol, int /*ARow*/, std::string& Value)
{
    if (ACol == 0) Value = "!99/99;1";
}

core::Date TForm8::pascoa(int ano)
{
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return core::Date::fromYMD(ano, n / 31, n % 31 + 1);
}

std::string TForm8::feriados(const std::string& dia, const std::string& data) const
{
    if (!core::cck(data)) return dia;
    const std::string anoTexto = core::qs(data, 7, 10);
    const int ano = core::StrToInt(anoTexto);
    if (ano < 1 || ano > 9999) throw core::ConvertError(core::invalidDateMessage(data));
    // Holidays are compared as text "dd/mm/yyyy".
    bool feriado = false;
    const forms::CheckBox* const moveis[8] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                                              &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8};
    bool algumMovel = false;
    for (const auto* b : moveis) algumMovel = algumMovel || b->checked();
    if (algumMovel) {
        const core::Date e = pascoa(ano);
        for (int i = 0; i < 8; ++i)
            if (moveis[i]->checked() && core::DateToStr(e.addDays(kMoveis[i])) == data) feriado = true;
    }
    const forms::CheckBox* const fixos[8] = {&CheckBox9,  &CheckBox10, &CheckBox11, &CheckBox12,
                                             &CheckBox13, &CheckBox14, &CheckBox15, &CheckBox16};
    for (int i = 0; i < 8; ++i)
        if (fixos[i]->checked() && std::string(kFixos[i]) + "/" + anoTexto == data) feriado = true;
    if (feriado) return "Feriado";
    // Other dates: a cell without a digit ends the list.
    for (int r = 0; r < OutFer.rowCount(); ++r) {
        const std::string& cel = OutFer.cell(0, r);
        if (!core::cck(cel)) break;
        if (cel + "/" + anoTexto == data) return "Feriado";
    }
    return dia;
}

std::string TForm8::DiadaSemana(const std::string& Data, int incx) const
{
    const core::Date d = core::StrToDate(Data).addDays(incx);
    return feriados(diaDaSemana(d), core::DateToStr(d));
}

std::string TForm8::DiadaSemanasf(const std::string& Data) { return diaDaSemana(core::StrToDate(Data)); }

int TForm8::DifDateUtilsd(const std::string& dataini, const std::string& datafin, int& dsr) const
{
    const core::Date ini = core::StrToDate(dataini);
    const core::Date fim = core::StrToDate(datafin);
    if (fim < ini) return 0;
    const core::Grid& dias = app().FormEV().Sdsr;
    // Day text -> its first row in the day grid.
    std::unordered_map<std::string, int> linha;
    linha.reserve(static_cast<std::size_t>(dias.rowCount()));
    for (int r = 0; r < dias.rowCount(); ++r) linha.emplace(dias.cell(0, r), r);
    int descanso = 0;
    for (core::Date d = ini; d <= fim; d = d.addDays(1)) {
        const auto it = linha.find(core::DateToStr(d));
        if (it != linha.end() && core::trim(dias.cell(4, it->second)) == "Sim") ++descanso;
    }
    dsr = descanso;
    return (fim - ini + 1) - descanso;
}

int TForm8::DifDateUtil(const std::string& dataini, const std::string& datafin)
{
    const core::Date ini = core::StrToDate(dataini);
    const core::Date fim = core::StrToDate(datafin);
    if (fim <= ini) return 0;
    const int dias = fim - ini;
    int uteis = dias / 7 * 5;
    for (core::Date d = ini.addDays(dias / 7 * 7 + 1); d <= fim; d = d.addDays(1)) {
        const int s = d.dayOfWeek();
        if (s >= 2 && s <= 6) ++uteis;
    }
    return uteis;
}

std::string TForm8::ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha)
{
    return core::ObterTermo(APosicao, ASeparador, ALinha);
}

std::string TForm8::dvcsimo(const std::string& hora, const std::string& sperc, const std::string& /*numx*/) const
{
    return horasPonderadas(hora, sperc, app().F_HEs().Ccaa.checked());
}

std::string TForm8::dvcsimo2(const std::string& hora, const std::string& sperc, const std::string& numx)
{
    return horasPonderadas(hora, sperc, numx == "0");
}

std::string TForm8::AdicionaHora(const std::string& Timesoma, const std::string& TimeAdd)
{
    return somaHoras(Timesoma, TimeAdd, 2);
}

std::string TForm8::AdicionaHora2(const std::string& Timesoma, const std::string& TimeAdd)
{
    return somaHoras(Timesoma, TimeAdd, 3);
}

}  // namespace calvora
