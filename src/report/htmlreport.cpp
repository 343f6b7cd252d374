#include "report/htmlreport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "core/cp1252.h"
#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calvora {

namespace {

// Places in the style sheet filled from the report font.
constexpr const char* kTamanho = "\x01" "size";
constexpr const char* kFamilia = "\x01" "family";
constexpr const char* kBordas = "\x01" "borders";
constexpr const char* kCabecalho = "\x01" "thead";

constexpr const char* kEstilo[] = {
        "  <meta name=\"keywords\" content=\"fixed table header; non-scroll header; fixed footer; freeze header; "
        "CSS tips; print repeating headers; print repeating footers\">",
        "<style>", "#para1 {", " text-align: center;",
        " text-align: left;", kTamanho, kFamilia,
        " border-top-style: none;",
        " border-bottom-style: solid;",
        " border-bottom-width: 1px;",
        " border-bottom-color: #000000;",
        " border-left-style: none;",
        " border-right-style: none;",
        "}", "</style>",
        "<style>", "#para2 {", " text-align: center;", " text-align: left;", kTamanho,
        kFamilia, " border-collapse:collapse;", " border-style: none;", "}", "</style>",
        "<style type=\"text/css\">", "div.conteudodatabela {",
        " width: 65%;    /* table width will be 99% of this*/", " height: 2px;   /* must be greater than tbody*/",
        " overflow: auto;", " margin: 0 auto;", " }",
        "table {",
        " width: 99%;    /*100% of container produces horiz. scroll in Mozilla*/",
        " border: solid #000000;",
        "}",
        "table>tbody  {  /* child selector syntax which IE6 and older do not support*/",
        " overflow: auto;", " height: 2px;", " overflow-x: hidden;", " }",
        "thead tr  {", " position:fixed;", " top: expression(offsetParent.scrollTop); /*IE5+ only*/", " }",
        "thead td, thead th {", " text-align: center;", kTamanho,
        " font-weight: bold;", kFamilia,
        kBordas, " }",
        "td  {", " padding-right: 2px;", kTamanho, kFamilia,
        " text-align: right;", kBordas, " }",
        "table tfoot tr {",
        " position: fixed;",
        " overflow-x: hidden;",
        " top: expression(parentNode.parentNode.offsetHeight >=",
        " offsetParent.offsetHeight ? 0 - parentNode.parentNode.offsetHeight offsetParent.offsetHeight + "
        "offsetParent.scrollTop : 0);",
        " }",
        "tfoot td  {", " text-align: center;", kTamanho, kFamilia,
        " font-weight: bold;", kBordas, " }",
        "td:last-child {padding-right: 20px;} /*prevent Mozilla scrollbar from hiding cell content*/", "</style>",
        "<!-- Estilo para impressão -->", "<style type=\"text/css\" media=\"print\">",
        "div.conteudodatabela {overflow: visible;  }", "table>tbody  {overflow: visible; }",
        "td {height: 14pt;} /*adds control for test purposes*/",
        kCabecalho,
        "tfoot td  {", " text-align: center;", kTamanho, kFamilia,
        kBordas, " }",
        "thead  {display: table-header-group;  }", "tfoot  {display: table-footer-group;  }",
        "thead th, thead td  {position: fixed; }",
        "thead tr  {position: fixed; } /*prevent problem if print after scrolling table*/",
        "table tfoot tr {     position: fixed;    }", ".quebrapagina {   page-break-before: always;}", "</style>",

};

constexpr const char* kBordasLinhas[] = {
    " border-top-style: solid;",    " border-top-width: 1px;",    " border-top-color: #000000;",
    " border-bottom-style: solid;", " border-bottom-width: 1px;", " border-bottom-color: #000000;",
    " border-left-style: solid;",   " border-left-width: 1px;",   " border-left-color: #000000;",
    " border-right-style: solid;",  " border-right-width: 1px;",  " border-right-color: #000000;",
};

constexpr std::string_view kMeta =
    "<html><head><META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">";
constexpr std::string_view kQuebra = "<br class=\"quebrapagina\"><br>";
constexpr std::string_view kResumoGeral = "RESUMO GERAL DOS HAVERES";
constexpr std::string_view kEvolucao = "EVOLUÇÃO SALARIAL";

// A cell inside the grid's extent, "" outside it (a grid keeps hidden cells
// beyond its extent, which must not print).
const std::string& celula(const core::Grid& g, int c, int r)
{
    static const std::string vazio;
    return c >= 0 && r >= 0 && c < g.colCount() && r < g.rowCount() ? g.cell(c, r) : vazio;
}

// The value of a number text; nothing for a text that is not a number, which
// then counts as a value other than zero.
std::optional<long double> valor(std::string_view texto)
{
    try {
        return core::RP(texto);
    } catch (const core::ConvertError&) {
        return std::nullopt;
    }
}

// The end of the run of ASCII bytes of s from i: the first byte above 0x7F,
// or the size. Eight bytes at a time: a report runs to megabytes.
std::size_t fimDoAscii(std::string_view s, std::size_t i)
{
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t oito;
        std::memcpy(&oito, s.data() + i, 8);
        if (oito & 0x8080808080808080ULL) break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

bool soAscii(std::string_view s) { return fimDoAscii(s, 0) == s.size(); }

// The first CR or LF of s from i, or npos (memchr is far quicker than a
// byte loop on long lines).
std::size_t quebraDeLinha(std::string_view s, std::size_t i)
{
    const std::size_t n = s.size() - i;
    if (n == 0) return std::string_view::npos;
    const char* inicio = s.data() + i;
    const void* lf = std::memchr(inicio, '\n', n);
    const std::size_t ate = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - inicio) : n;
    if (const void* cr = std::memchr(inicio, '\r', ate)) return static_cast<std::size_t>(static_cast<const char*>(cr) - s.data());
    return lf ? i + ate : std::string_view::npos;
}

bool zero(const core::Grid& g, int c, int r)
{
    const auto v = valor(celula(g, c, r));
    return v && *v == 0;
}

bool cabecalhoE(const core::Grid& g, int c, std::initializer_list<std::string_view> nomes)
{
    const std::string h = core::trim(celula(g, c, 0));
    for (std::string_view n : nomes)
        if (core::sameTextNoCase(h, n)) return true;
    return false;
}

bool tituloInss(std::string_view s) { return core::charCount(s) > 4 && core::startsWith(s, "INSS"); }

bool tituloConversao(std::string_view s)
{
    if (core::charCount(s) < 26) return false;
    const std::string inicio = core::qs(s, 1, 26);
    return inicio == "CONVERSÃO DAS HORAS EXTRAS" || inicio == "DEMONSTRATIVO DE CONVERSÃO" ||
           inicio == "CONVERSÃO DAS HORAS NOTURN";
}

// Column 1 is left-aligned under these titles, as column 0 always is.
bool esquerdaNaColuna1(const core::Grid& g)
{
    const std::string h = core::trim(celula(g, 1, 0));
    return h == "Descrição" || h == "Data" || h == "Verba" || h == "Dia da Sem.";
}

// Characters windows-1252 cannot hold, as numeric references.
std::string referenciasNumericas(std::string s)
{
    bool alto = false;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) alto = true;
    if (!alto) return s;
    std::string out;
    out.reserve(s.size() + 8);
    for (char32_t c : core::toU32(s)) {
        if (c < 0x80 || core::fitsCp1252(c))
            core::appendUtf8(out, c);
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    }
    return out;
}

char32_t maiuscula(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    const bool parImparMaiuscula = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool imparParMaiuscula = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((parImparMaiuscula && (c & 1)) || (imparParMaiuscula && !(c & 1))) return c - 1;
    if (c == 0x192) return 0x191;
    return c;
}

core::Date lerData(const std::string& texto, const char* nome)
{
    core::Date d;
    if (!core::TryStrToDate(core::limpadata(core::trim(texto)), d))
        throw core::ComputeError("Verifique a " + std::string(nome) + ": \"" + core::trim(texto) +
                                 "\" não é uma data válida.");
    return d;
}

std::string td(std::string_view texto) { return "<td id=\"para1\">" + std::string(texto) + "</td>"; }
std::string rotulo(std::string_view texto) { return "<td id=\"para1\"><b>" + std::string(texto) + "</b></td>"; }

}  // namespace

std::vector<std::string> folhaDeEstilo(const FonteRelatorio& fonte)
{
    const std::string tamanho = textoSeguro(fonte.tamanho);
    const std::string nome = textoSeguro(fonte.nome);
    std::vector<std::string> out;
    out.reserve(137);
    for (const char* e : kEstilo) {
        if (e == kTamanho)
            out.push_back(" font-size:" + tamanho + ".0pt;");
        else if (e == kFamilia)
            out.push_back(" font-family:" + nome + ";");
        else if (e == kBordas)
            out.insert(out.end(), std::begin(kBordasLinhas), std::end(kBordasLinhas));
        else if (e == kCabecalho)
            out.push_back("thead td  {font-size:" + tamanho + ".0pt; font-family:" + nome + "; }");
        else
            out.emplace_back(e);
    }
    return out;
}

std::string inicioDoCalculo(const Cadastro& c)
{
    const core::Date admissao = lerData(c.admissao, "data de admissão");
    const core::Date prescricao = lerData(c.prescricao, "data da prescrição");
    return admissao >= prescricao ? c.admissao : c.prescricao;
}

std::string devolvetitulo(const core::Grid& titulos, std::string_view ttl, bool tm)
{
    std::string r(ttl);
    if (r == "13º Salário, Férias e Verbas Rescisórias") r = "DEMONSTRATIVO DE 13º SALÁRIO, FÉRIAS E VERBAS RESCISÓRIAS";
    const std::string procurado = core::ToUpper(r);
    for (int linha = 1; linha < titulos.rowCount(); ++linha) {
        if (core::ToUpper(celula(titulos, 0, linha)) == procurado) {
            r = core::trim(celula(titulos, 1, linha));
            break;
        }
    }
    if (r.empty()) r = ttl;
    return tm ? core::ToUpper(r) : r;
}

std::string maiusculas(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t c : core::toU32(s)) core::appendUtf8(out, maiuscula(c));
    return out;
}

namespace {

bool especial(char c) { return c == '&' || c == '<' || c == '>' || c == '"'; }

// A mark a cell of the program's grids may start with: "<b>", "</b>",
// "<br>" or "</br>"; empty when it starts with none.
std::string_view marcaDaCelula(std::string_view s)
{
    for (std::string_view m : {"<b>", "</b>", "<br>", "</br>"})
        if (s.substr(0, m.size()) == m) return m;
    return {};
}

// textoSeguro(s, negrito) appended to out. The check is a plain byte loop:
// find_first_of with a set of four costs a search of the set per byte, on
// every cell of the report; the text between two special characters goes
// in whole.
void acrescentarSeguro(std::string& out, std::string_view s, bool negrito)
{
    std::size_t de = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!especial(s[i])) continue;
        out.append(s.data() + de, i - de);
        de = i + 1;
        // The marks the program writes into its own cells: bold heads and
        // the time card's lines of hours per percentage.
        if (negrito && s[i] == '<') {
            const std::string_view marca = marcaDaCelula(s.substr(i));
            if (!marca.empty()) {
                out += marca;
                i += marca.size() - 1;
                de = i + 1;
                continue;
            }
        }
        switch (s[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += "&quot;"; break;
        }
    }
    out.append(s.data() + de, s.size() - de);
}

}  // namespace

std::string textoSeguro(std::string_view s, bool negrito)
{
    std::string out;
    out.reserve(s.size() + 16);
    acrescentarSeguro(out, s, negrito);
    return out;
}

std::string aberturaDaFonte(const FonteRelatorio& fonte)
{
    return "<span style=\"font-size:" + textoSeguro(fonte.tamanho) + ".0pt;font-family:" + textoSeguro(fonte.nome) +
           "\">";
}

namespace {

// A line as the line writer puts it into the file, without its line end.
std::string comoNoArquivo(std::string_view linha)
{
    RelatorioHtml r;
    r.ansiputf8(linha);
    std::string bytes = r.tomarBytes();
    bytes.resize(bytes.size() - 2);
    return bytes;
}

}  // namespace

std::optional<std::string> comOutraFonte(std::string_view bytes, const FonteRelatorio& de,
                                         const FonteRelatorio& para)
{
    // The font stands in the style sheet, whole lines of the head, and at
    // the start of the lines that open a span of it; user text, escaped,
    // can hold no '"' and so no such span.
    std::vector<std::string> estiloDe, estiloPara;
    for (const std::string& l : folhaDeEstilo(de)) estiloDe.push_back(comoNoArquivo(l));
    for (const std::string& l : folhaDeEstilo(para)) estiloPara.push_back(comoNoArquivo(l));
    if (estiloDe.size() != estiloPara.size()) return std::nullopt;
    const std::string spanDe = comoNoArquivo(aberturaDaFonte(de));
    const std::string spanPara = comoNoArquivo(aberturaDaFonte(para));
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    std::size_t estilo = 0;
    bool corpo = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t fim = bytes.find("\r\n", i);
        if (fim == std::string_view::npos) return std::nullopt;  // every line of the file ends with CR LF
        const std::string_view linha = bytes.substr(i, fim - i);
        if (corpo) {
            if (linha.substr(0, spanDe.size()) == spanDe) {
                out += spanPara;
                out += linha.substr(spanDe.size());
            } else {
                out += linha;
            }
        } else if (estilo < estiloDe.size() && linha == estiloDe[estilo]) {
            out += estiloPara[estilo++];
        } else {
            // The style sheet comes whole, or the head is not this writer's.
            if (estilo > 0 && estilo < estiloDe.size()) return std::nullopt;
            corpo = linha == "</head><body>";
            if (corpo && estilo != estiloDe.size()) return std::nullopt;
            out += linha;
        }
        out += "\r\n";
        i = fim + 2;
    }
    if (!corpo) return std::nullopt;
    return out;
}

RelatorioHtml::RelatorioHtml(FonteRelatorio fonte, const core::Grid* titulos, Cadastro cadastro)
    : fonte_(std::move(fonte)), titulos_(titulos), cadastro_(std::move(cadastro))
{
}

void RelatorioHtml::ansiputf8(std::string_view s)
{
    // Most lines of a long report (the card's rows above all) are plain
    // ASCII, which neither conversion changes.
    std::string convertida;
    if (s == "tf8pxxx" || !soAscii(s)) {
        convertida = referenciasNumericas(core::revascii(s == "tf8pxxx" ? kMeta : s));
        s = convertida;
    }
    acrescentarLinhas(s);
}

void RelatorioHtml::acrescentarLinhas(std::string_view s)
{
    // A line break inside the text makes two lines, each ended by CR LF.
    for (std::size_t i = 0;;) {
        const std::size_t quebra = quebraDeLinha(s, i);
        texto_.append(s, i, quebra == std::string_view::npos ? std::string_view::npos : quebra - i);
        texto_ += "\r\n";
        if (quebra == std::string_view::npos) break;
        i = quebra + (s[quebra] == '\r' && quebra + 1 < s.size() && s[quebra + 1] == '\n' ? 2 : 1);
    }
}

void RelatorioHtml::abertura(const std::vector<std::string>& estilo)
{
    // The case header's dates are read before anything is written, so that a
    // date that cannot be read leaves no half document behind.
    inicioDoCalculo(cadastro_);
    ansiputf8("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    ansiputf8("tf8pxxx");
    ansiputf8("<title>Atualização</title>");
    for (const std::string& e : estilo) ansiputf8(e);
    ansiputf8("</head><body>");
    ansiputf8(aberturaDaFonte(fonte_));
}

void RelatorioHtml::inicioDoDocumento(const std::vector<std::string>& estilo, const Timbre& t, bool cadastroUmaVez)
{
    abertura(estilo);
    timbre(t);
    if (cadastroUmaVez) cabeca();
    ansiputf8("<br><br>");
}

void RelatorioHtml::timbre(const Timbre& t)
{
    if (t.imagem) {
        const std::string caminho = core::trim(t.caminho);
        if (caminho.empty() || !core::fileExists(caminho)) return;
        ansiputf8("<img src=\"" + textoSeguro(caminho) + "\"/>");
        ansiputf8("<br><br>");
        return;
    }
    auto linha = [](const std::string& texto, bool negrito, bool italico, bool sublinhado) {
        const bool preenchida = !core::trim(texto).empty();
        std::string l = preenchida ? textoSeguro(texto) : std::string();
        if (negrito) l = "<b>" + l + "</b>";
        if (italico) l = "<i>" + l + "</i>";
        if (sublinhado) l = "<u>" + l + "</u>";
        if (preenchida) l += "<br>";
        return l;
    };
    ansiputf8(linha(t.linha1, t.negrito1, t.italico1, t.sublinhado1));
    ansiputf8(linha(t.linha2, t.negrito2, t.italico2, t.sublinhado2));
    ansiputf8("<br><br>");
}

void RelatorioHtml::cabeca()
{
    const Cadastro& c = cadastro_;
    const std::string inicio = inicioDoCalculo(c);
    auto campo = [](const std::string& t) { return td(textoSeguro(t)); };
    auto data = [](const std::string& legenda, bool renomeada) {
        return renomeada ? rotulo(textoSeguro(legenda) + ": ") : rotulo("Data de " + textoSeguro(legenda) + ": ");
    };
    auto mes = [](const std::string& t) { return textoSeguro(core::qs(t, 4, 10)); };
    for (const std::string& l : {
             std::string("<table id=\"para2\">"), std::string(" <tr>"), rotulo("Número do Processo:"),
             campo(c.processo), rotulo("Vara: "), campo(c.vara), std::string("</tr>"), std::string("<tr>"),
             rotulo(textoSeguro(c.rotuloReclamante) + " "), campo(c.reclamante),
             rotulo(textoSeguro(c.rotuloAdvReclamante) + " "), campo(c.advReclamante), std::string("</tr>"),
             std::string("<tr>"), rotulo(textoSeguro(c.rotuloReclamada) + " "), campo(c.reclamada),
             rotulo(textoSeguro(c.rotuloAdvReclamada) + " "), campo(c.advReclamada), std::string("</tr>"),
             std::string("<tr>"), data(c.rotuloAdmissao, c.admissaoRenomeada), campo(c.admissao),
             data(c.rotuloDemissao, c.demissaoRenomeada), campo(c.demissao), std::string("</tr>"),
             std::string("<tr>"), rotulo("Data da distribuição: "), campo(c.distribuicao),
             rotulo("Data da prescrição: "), campo(c.prescricao), std::string("</tr>"), std::string("<tr>"),
             rotulo("Cálculo de: "), rotulo(textoSeguro(inicio) + " a " + textoSeguro(c.demissao)),
             rotulo("Atualizado para: "), campo(c.atualizado), std::string("</tr>")})
        ansiputf8(l);
    if (c.exibirTabela) {
        const std::string tabela = td("Tabela de débitos trabalhistas");
        ansiputf8("<tr>");
        if (c.tr) {
            ansiputf8(tabela);
            ansiputf8(td("Conforme Lei 8.177/91 (TR)"));
        }
        if (c.judicial) {
            ansiputf8(tabela);
            ansiputf8(td("IPCA-E + TR / SELIC / IPCA + taxa legal (ADC 58 e Lei 14.905/2024)"));
        }
        if (c.periodo) {
            const std::string periodo = mes(c.inicioPeriodo) + " A " + mes(c.fimPeriodo);
            if (c.ipcae) {
                ansiputf8(tabela);
                ansiputf8(td("IPCA-E de " + periodo));
            }
            if (c.inpc) {
                ansiputf8(tabela);
                ansiputf8(td("INPC de " + periodo));
            }
        } else {
            if (c.ipcae) {
                ansiputf8(tabela);
                ansiputf8(td("IPCA-E desde: " + mes(c.desdeIpcae)));
            }
            if (c.inpc) {
                ansiputf8(tabela);
                ansiputf8(td("INPC desde: " + mes(c.desdeInpc)));
            }
        }
        ansiputf8("</tr>");
    }
    ansiputf8("</table>");
}

void RelatorioHtml::fechamento()
{
    for (const char* l : {"<p>&nbsp;</p>", "</center>", "</div>", "</body></html>"}) ansiputf8(l);
}

void RelatorioHtml::abrirSecao(std::string_view s, bool cadastroUmaVez, bool cartaoContinuo)
{
    static const core::Grid semTitulos(2, 1);
    const std::string titulo = core::ToUpper(devolvetitulo(titulos_ ? *titulos_ : semTitulos, s, true));
    ansiputf8(aberturaDaFonte(fonte_));
    ansiputf8("<b>" + textoSeguro(titulo) + "</b>");
    ansiputf8("<br><br>");
    if (!cadastroUmaVez) {
        cabeca();
        if (cartaoContinuo) ansiputf8("<br>&nbsp;</br>");
    }
    ansiputf8("</span>");
    ansiputf8("<br><br>");
    ansiputf8("<table id=\"para2\">");
}

void RelatorioHtml::reservarLinhas(int linhas, std::size_t tamanho)
{
    // A card runs to megabytes: room for all its rows at once spares the
    // document the copies (and the fresh pages) of growing step by step.
    // A row takes about its title row's length plus the tags around it.
    const std::size_t preciso = texto_.size() + static_cast<std::size_t>(linhas) * (tamanho + 40);
    if (texto_.capacity() < preciso) texto_.reserve(preciso + preciso / 8);
}

void RelatorioHtml::fecharSecao(bool cartaoContinuo)
{
    ansiputf8("</table>");
    if (cartaoContinuo) ansiputf8("<br>&nbsp;</br>");
    ansiputf8("<p>&nbsp;</p>");
}

void RelatorioHtml::escreverCelulas(const core::Grid& g, int r, bool esquerda1, Linha& l)
{
    // Written in a buffer kept for every row, then copied at its size: the
    // rows are kept, a report's worth of them.
    std::string& t = junta_;
    t.clear();
    // The marks around the cells hold no digit and no line break.
    bool algarismos = false, quebras = false;
    for (int c = 0; c < g.colCount(); ++c) {
        const std::string& v = g.cell(c, r);
        if (!algarismos) algarismos = core::cck(v);
        if (!quebras) quebras = std::memchr(v.data(), '\n', v.size()) || std::memchr(v.data(), '\r', v.size());
        t += c == 0 || (c == 1 && esquerda1) ? "<td><div align=Left>" : "<td><div align=Right>";
        acrescentarSeguro(t, v, true);
        t += "</div></td>";
    }
    l.algarismos = algarismos;
    l.quebras = quebras;
    // The letters become entities as the line writer makes them, one
    // character at a time: the row converted alone is the row converted in
    // its line.
    if (soAscii(t))
        l.celulas.assign(t);
    else
        l.celulas = referenciasNumericas(core::revascii(t));
}

const RelatorioHtml::Linha& RelatorioHtml::linhaDaGrade(const core::Grid& g, int r, bool esquerda1)
{
    if (!linhas_) {
        escreverCelulas(g, r, esquerda1, avulsa_);
        return avulsa_;
    }
    return linhas_->linha(g, r, esquerda1, [&](Linha& l) { escreverCelulas(g, r, esquerda1, l); });
}

void RelatorioHtml::linhaEntre(std::string_view abre, const Linha* l, std::string_view fecha)
{
    if (!l) {
        texto_ += abre;
        texto_ += fecha;
        texto_ += "\r\n";
        return;
    }
    if (l->quebras) {
        junta_.assign(abre);
        junta_ += "<tr>\r\n";
        junta_ += l->celulas;
        junta_ += fecha;
        acrescentarLinhas(junta_);
        return;
    }
    texto_ += abre;
    texto_ += "<tr>\r\n";
    texto_ += l->celulas;
    texto_ += fecha;
    texto_ += "\r\n";
}

void RelatorioHtml::escreverLinha(const core::Grid& g, int r, const Linha* linha, bool cartaoDePonto)
{
    // In a continuous time card a row without figures that comes before a
    // row with a day is a heading of the rows after it.
    const bool cabecalho = r == 0 || (cartaoDePonto && !(linha && linha->algarismos) && r + 1 < g.rowCount() &&
                                      !core::trim(g.cell(0, r + 1)).empty());
    if (cabecalho)
        linhaEntre("<thead>", linha, "</thead>");
    else
        linhaEntre("<tbody></b>", linha, "</tbody>");
    texto_ += "</tr>\r\n";
}

namespace {

// The column whose value decides whether a row is worth printing: the last
// correction or hours column, the taxable principal of an INSS section, the
// last column of a conversion statement; column 0 when there is none.
int colunaChave(const core::Grid& g, std::string_view s)
{
    const bool inss = tituloInss(s);
    const bool conversao = tituloConversao(s);
    const int ultima = g.colCount() - 1;
    int k = 0;
    for (int c = 2; c <= ultima; ++c)
        if (cabecalhoE(g, c, {"Índice de correção", "Correção", "Horas Normais", "Horas Noturnas"}) ||
            (inss && cabecalhoE(g, c, {"Principal Tributável"})) || (conversao && c == ultima))
            k = c;
    return k;
}

}  // namespace

bool RelatorioHtml::zerada(const core::Grid& g, int r, std::string_view s, int k) const
{
    if (s == "IRRF") {
        if (!cabecalhoE(g, 1, {"Base IRRF"})) return false;
        const auto a = valor(celula(g, 1, r));
        const auto b = valor(celula(g, 2, r));
        return a && b && *a + *b == 0;
    }
    bool cai = false;
    bool testarCorrecao = true;
    if (tituloInss(s) && cabecalhoE(g, 1, {"Principal Tributável"})) {
        cai = zero(g, 1, r);
        testarCorrecao = false;
    }
    if (testarCorrecao && cabecalhoE(g, k, {"Índice de correção", "Correção"})) cai = cai || zero(g, k + 1, r);
    if (cabecalhoE(g, k, {"Horas Normais", "Horas Noturnas"})) cai = cai || zero(g, k, r);
    if (tituloConversao(s)) cai = cai || zero(g, k, r);
    return cai;
}

void RelatorioHtml::secao(const core::Grid& sprx, std::string_view s, bool cadastroUmaVez, bool zerado, Formato f)
{
    if (f == Formato::Paginado) {
        // Only the general summary or the salary history opening the report
        // starts without a page break.
        if (primeiraSecao_ || (s != kResumoGeral && s != kEvolucao)) ansiputf8(kQuebra);
        primeiraSecao_ = true;
    }
    abrirSecao(s, cadastroUmaVez, false);
    const bool esquerda1 = esquerdaNaColuna1(sprx);
    const bool cartaoDePonto = f == Formato::Continuo && core::ToUpper(s) == "CARTÃO DE PONTO";
    const int k = zerado ? colunaChave(sprx, s) : 0;
    for (int r = 0; r < sprx.rowCount(); ++r) {
        const bool cai = zerado && r > 0 && zerada(sprx, r, s, k);
        escreverLinha(sprx, r, cai ? nullptr : &linhaDaGrade(sprx, r, esquerda1), cartaoDePonto);
    }
    fecharSecao(false);
}

void RelatorioHtml::nota(std::string_view texto)
{
    ansiputf8(aberturaDaFonte(fonte_) + textoSeguro(texto) + "</span>");
    ansiputf8("<p>&nbsp;</p>");
}

void RelatorioHtml::cartao(const core::Grid& sprx, std::string_view s, bool cadastroUmaVez,
                           const core::Grid& periodos, std::string_view diaInicio, Formato f)
{
    const bool continuo = f == Formato::Continuo;
    if (s != kEvolucao) ansiputf8(continuo ? std::string_view("<br>") : kQuebra);
    abrirSecao(s, cadastroUmaVez, continuo);
    const bool esquerda1 = esquerdaNaColuna1(sprx);
    // The head row goes on top of every period: a copy, as the row in hand
    // may be written over when no rows are kept.
    const Linha cabecalho = linhaDaGrade(sprx, 0, esquerda1);
    reservarLinhas(sprx.rowCount(), cabecalho.celulas.size() + 6);
    const auto inicio = valor(diaInicio);
    const int ultimoPeriodo = periodos.rowCount() - 1;
    auto mostrado = [&](int p) { return celula(periodos, 1, p) == "Sim"; };
    int p = 1;
    for (int r = 0; r < sprx.rowCount(); ++r) {
        const Linha& linha = r == 0 ? cabecalho : linhaDaGrade(sprx, r, esquerda1);
        const std::string& dia = sprx.cell(0, r);
        if (r > 1 && core::charCount(dia) > 2 && p < ultimoPeriodo) {
            const auto numero = valor(core::qs(dia, 1, 2));
            if (numero && inicio && *numero == *inicio) ++p;  // this row opens the next period
        }
        if (r > 0) texto_ += "</tr>\r\n";
        const bool separador =
            r > 0 && !linha.algarismos && r + 1 < sprx.rowCount() && !core::trim(sprx.cell(0, r + 1)).empty();
        if (separador) {
            if (mostrado(p)) ansiputf8("</table>");
            if (mostrado(p + 1)) {
                ansiputf8(continuo ? "<br> <table id=\"para2\">" : "<br class=\"quebrapagina\"><br><table id=\"para2\">");
                linhaEntre("<thead>", &cabecalho, "</thead>");
            }
        } else if (mostrado(p)) {
            if (r == 0)
                linhaEntre("<thead>", &linha, "</thead>");
            else
                linhaEntre("<tbody></b>", &linha, "</tbody>");
        }
    }
    fecharSecao(continuo);
}

void RelatorioHtml::cartaoSemanal(const core::Grid& sprx, std::string_view s, bool cadastroUmaVez,
                                  const core::Grid& meses, Formato f)
{
    if (f == Formato::Paginado && s != kEvolucao) ansiputf8(kQuebra);
    abrirSecao(s, cadastroUmaVez, false);
    // The months of the list, first match of each: shown or hidden.
    std::unordered_map<std::string, bool> exibir;
    for (int r = 0; r < meses.rowCount(); ++r)
        exibir.emplace(core::ToUpper(meses.cell(0, r)), meses.cell(1, r) == "Sim");
    const bool esquerda1 = esquerdaNaColuna1(sprx);
    const bool cartaoDePonto = f == Formato::Continuo && core::ToUpper(s) == "CARTÃO DE PONTO";
    for (int r = 0; r < sprx.rowCount(); ++r) {
        const std::string dia = core::RemoveChar(sprx.cell(0, r));
        bool oculta = false;
        if (core::charCount(dia) == 10) {
            const auto m = exibir.find(core::ToUpper(core::qs(dia, 4, 10)));
            oculta = m != exibir.end() && !m->second;
        }
        escreverLinha(sprx, r, oculta ? nullptr : &linhaDaGrade(sprx, r, esquerda1), cartaoDePonto);
    }
    fecharSecao(false);
}

void RelatorioHtml::itemDoUsuario(const ItemDoUsuario& item, bool cadastroUmaVez, Formato f)
{
    if (!item.marcado) return;
    auto escrever = [&](const core::Grid* g, const std::string& titulo) {
        if (g) secao(*g, maiusculas(titulo), cadastroUmaVez, item.zerado, f);
    };
    if (!item.apenasReflexos) escrever(item.principal, item.nome);
    if (!item.juntarFerias && item.refletirDemais)
        escrever(item.reflexos, "REFLEXO - " + item.nome + " NAS DEMAIS VERBAS");
    if (item.refletirDsr) escrever(item.dsr, "REFLEXO - " + item.nome + " NOS DSRs");
}

void LinhasDoRelatorio::novaRodada()
{
    anterior_ = std::move(atual_);
    atual_.clear();
    std::erase_if(derivadas_, [](const Derivada& d) { return !d.usada; });
    for (Derivada& d : derivadas_) d.usada = false;
}

std::vector<std::string> RelatorioHtml::linhas() const
{
    std::vector<std::string> out;
    std::size_t inicio = 0;
    for (std::size_t p = texto_.find("\r\n"); p != std::string::npos; p = texto_.find("\r\n", inicio)) {
        out.emplace_back(texto_, inicio, p - inicio);
        inicio = p + 2;
    }
    return out;
}

std::string RelatorioHtml::tomarBytes()
{
    // Converted where it stands: a windows-1252 character never takes more
    // bytes than its UTF-8 form, so the write position never passes the
    // read position, and the megabytes of a long report are not copied to a
    // second buffer.
    std::string t = std::move(texto_);
    texto_.clear();
    std::size_t escrito = 0;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t fim = fimDoAscii(t, i);
        if (escrito != i) std::memmove(t.data() + escrito, t.data() + i, fim - i);
        escrito += fim - i;
        i = fim;
        while (fim < t.size() && static_cast<unsigned char>(t[fim]) >= 0x80) ++fim;
        if (fim > i) {
            const std::string convertido = core::utf8ToCp1252(std::string_view(t).substr(i, fim - i));
            std::memcpy(t.data() + escrito, convertido.data(), convertido.size());
            escrito += convertido.size();
        }
        i = fim;
    }
    t.resize(escrito);
    return t;
}

std::string RelatorioHtml::bytes() const
{
    // ASCII runs are copied as they are; only the rest goes through the
    // converter, a character at a time.
    std::string out;
    out.reserve(texto_.size());
    const std::string_view t = texto_;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t fim = fimDoAscii(t, i);
        out.append(t, i, fim - i);
        i = fim;
        while (fim < t.size() && static_cast<unsigned char>(t[fim]) >= 0x80) ++fim;
        if (fim > i) out += core::utf8ToCp1252(t.substr(i, fim - i));
        i = fim;
    }
    return out;
}

}  // namespace calvora
