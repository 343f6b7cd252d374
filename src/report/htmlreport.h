#pragma once
// The calculation report as an HTML 4.01 document in windows-1252: the line
// writer and its character conversion, the head with its style sheet, the
// letterhead, the case header and the section writers that turn one grid
// into one report section, in a continuous form and in a paged form (a page
// break before each section).
//
// Policy. The writer works on plain values: grids, texts and option
// structs; nothing here reads a window. Markup the report itself writes
// passes unchanged. Every text that comes from the user or from a file
// (cell texts, titles, case-header fields, letterhead lines, the picture
// path) has "&", "<", ">" and '"' escaped before the letters are turned into
// entities; in cells only "<b>" and "</b>", the bold the summaries put
// there themselves, are let through. A text without those characters keeps
// its bytes. Letters with an HTML entity become that entity, "º" becomes
// "&#176;", a character windows-1252 cannot hold becomes "&#N;", and every
// line of the file, the last too, ends with CR LF. The writers check
// nothing in the grids: a grid prints whatever its cells hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/grid.h"

namespace calvora {

// The report font: name and size in points, both used as text, unchanged.
struct FonteRelatorio {
    std::string nome = "Arial";
    std::string tamanho = "9";
};

// The style sheet of the head, built from the report font.
std::vector<std::string> folhaDeEstilo(const FonteRelatorio& fonte);
// The span of the report font that opens the body, each section and each
// note: "<span style="font-size:9.0pt;font-family:Arial">".
std::string aberturaDaFonte(const FonteRelatorio& fonte);
// A report file written in the font `de`, written again in the font `para`:
// the font's lines of the style sheet and every span of the report font
// changed, every other byte as it was. Nothing when the bytes do not carry
// the font `de` where this writer puts it (another font, another file).
std::optional<std::string> comOutraFonte(std::string_view bytes, const FonteRelatorio& de,
                                         const FonteRelatorio& para);

// The letterhead settings.
struct Timbre {
    bool imagem = false;    // "Usar imagem": the picture, else the two text lines
    std::string caminho;    // the picture's path
    std::string linha1, linha2;
    bool negrito1 = false, italico1 = false, sublinhado1 = false;
    bool negrito2 = false, italico2 = false, sublinhado2 = false;
};

// The case header: texts of the case window as they stand.
struct Cadastro {
    std::string processo, vara;
    std::string rotuloReclamante = "Reclamante:", reclamante;
    std::string rotuloAdvReclamante = "Advogado do Reclamante:", advReclamante;
    std::string rotuloReclamada = "Reclamada:", reclamada;
    std::string rotuloAdvReclamada = "Advogado da Reclamada:", advReclamada;
    // The captions of the contract dates; renamed when the user gave the
    // date a caption of his own (then printed without "Data de ").
    std::string rotuloAdmissao = "Admissão", rotuloDemissao = "Demissão";
    bool admissaoRenomeada = false, demissaoRenomeada = false;
    std::string admissao, demissao, distribuicao, prescricao, atualizado;
    // The correction table, printed when exibirTabela.
    bool exibirTabela = false, tr = false, periodo = false, ipcae = false, inpc = false, judicial = false;
    std::string inicioPeriodo, fimPeriodo, desdeIpcae, desdeInpc;  // dates "dd/mm/yyyy"
};

// The first day the calculation covers, as text: the admission date when it
// is on or after the limitation date, else the limitation date. A date that
// cannot be read stops with a message naming it (ComputeError).
std::string inicioDoCalculo(const Cadastro& c);

enum class Formato { Continuo, Paginado };

// A miscellaneous or user-defined item: up to three sections.
struct ItemDoUsuario {
    bool marcado = false;        // the item exists in the claimed-item list and is ticked
    std::string nome;            // its current name
    const core::Grid* principal = nullptr;
    const core::Grid* reflexos = nullptr;
    const core::Grid* dsr = nullptr;
    bool refletirDemais = false;  // "Refletir nas Demais Verbas"
    bool refletirDsr = false;     // "Refletir em DSR"
    bool zerado = false;          // "Não exibir valores zerados"
    bool juntarFerias = false;    // the reflections joined with the item's own sheet
    bool apenasReflexos = false;  // "Exibir apenas os formulários de reflexos"
};

// The title a rubric prints under: the user's title for it in titulos (a
// title list: column 0 the standard title, column 1 the user's), compared
// without regard to case; the title itself when no user title is set.
// Upper case when tm.
std::string devolvetitulo(const core::Grid& titulos, std::string_view ttl, bool tm);

// Upper case of every letter windows-1252 has, accented ones included, and
// of the Latin letters beyond it that have one.
std::string maiusculas(std::string_view s);

// A cell text or a typed text made safe for the report: "&", "<", ">" and
// '"' escaped; with negrito (the cells of the program's grids), "<b>",
// "</b>", "<br>" and "</br>" pass as markup.
std::string textoSeguro(std::string_view s, bool negrito = false);

// The rows of grids as the reports write them, kept while each grid stays
// as it was (the same grid at the same version, core::Grid::version): the
// continuous and the paged report of a run write the same rows, and a run
// that leaves a grid as the last one did (a time card of years) finds its
// rows written. Each round of reports keeps only the rows it used.
class LinhasDoRelatorio {
public:
    struct Linha {
        std::string celulas;      // the row's cells as the file has them, letters as entities
        bool algarismos = false;  // a cell holds a digit
        bool quebras = false;     // a cell holds a line break
    };
    // A new round: the rows the last round did not use are let go.
    void novaRodada();
    // A grid made from g by fazer (variante tells such grids of g apart),
    // kept while g is unchanged: the joined time card is then the same grid
    // for both reports and for the next run's, and its rows are found.
    template <class Fazer>
    const core::Grid& derivada(const core::Grid& g, int variante, Fazer&& fazer)
    {
        for (Derivada& d : derivadas_)
            if (d.fonte == &g && d.versao == g.version() && d.variante == variante) {
                d.usada = true;
                return *d.grade;
            }
        derivadas_.push_back({&g, g.version(), variante, std::make_unique<core::Grid>(fazer(g)), true});
        return *derivadas_.back().grade;
    }
    // Row r of g (column 1 left-aligned when esquerda1): found, or written
    // by escrever into a new entry.
    template <class Escrever>
    const Linha& linha(const core::Grid& g, int r, bool esquerda1, Escrever&& escrever)
    {
        const Chave k{&g, g.version(), r, esquerda1};
        if (auto it = atual_.find(k); it != atual_.end()) return it->second;
        if (auto it = anterior_.find(k); it != anterior_.end()) return atual_.insert(anterior_.extract(it)).position->second;
        Linha& l = atual_[k];
        escrever(l);
        return l;
    }

private:
    struct Chave {
        const core::Grid* grade;
        std::uint64_t versao;
        int linha;
        bool esquerda1;
        bool operator==(const Chave&) const = default;
    };
    struct Espalha {
        std::size_t operator()(const Chave& k) const
        {
            // A version is never given to two grids: the grid itself needs
            // no place in the hash.
            const std::uint64_t linha = (static_cast<std::uint64_t>(k.linha) << 1) | (k.esquerda1 ? 1u : 0u);
            return std::hash<std::uint64_t>()((k.versao * 0x9E3779B97F4A7C15ULL) ^ linha);
        }
    };
    std::unordered_map<Chave, Linha, Espalha> atual_, anterior_;
    struct Derivada {
        const core::Grid* fonte;
        std::uint64_t versao;
        int variante;
        std::unique_ptr<core::Grid> grade;
        bool usada;
    };
    std::vector<Derivada> derivadas_;
};

class RelatorioHtml {
public:
    // titulos: the user titles of the calculation (may be null: none).
    explicit RelatorioHtml(FonteRelatorio fonte = {}, const core::Grid* titulos = nullptr, Cadastro cadastro = {});

    // The rows written kept there, for the next report (may be null: none).
    void guardarLinhasEm(LinhasDoRelatorio* linhas) { linhas_ = linhas; }

    const FonteRelatorio& fonte() const { return fonte_; }

    // The line writer: one line (two when it holds a line break), with the
    // letters turned into entities. "tf8pxxx" stands for the html, head and
    // META line.
    void ansiputf8(std::string_view s);

    // The head and the opening of the body, up to the font span. The case
    // header's dates are read first: one that cannot be read stops the
    // report before its first line.
    void abertura(const std::vector<std::string>& estilo);
    // The whole top of the document: the head, the letterhead, the case
    // header when it is printed once, and the space before the sections.
    void inicioDoDocumento(const std::vector<std::string>& estilo, const Timbre& t, bool cadastroUmaVez);
    // The letterhead: the picture (only when its file exists) or the lines.
    void timbre(const Timbre& t);
    // The case header table.
    void cabeca();
    // The closing lines of the document.
    void fechamento();

    // The paged report's first section gets no page break when it is the
    // general summary or the salary history; every paged general section
    // after it does.
    void limparPrimeiraSecao() { primeiraSecao_ = false; }

    // The general section writer: grid sprx under title s; the case header
    // inside the section unless cadastroUmaVez; rows worth nothing dropped
    // when zerado.
    void secao(const core::Grid& sprx, std::string_view s, bool cadastroUmaVez, bool zerado, Formato f);
    // A note under the section just written, in the report font.
    void nota(std::string_view texto);
    // The printable time card, one table per period shown; periodos: column
    // 0 the period, column 1 "Sim"/"Não"; diaInicio the day each period
    // starts on.
    void cartao(const core::Grid& sprx, std::string_view s, bool cadastroUmaVez, const core::Grid& periodos,
                std::string_view diaInicio, Formato f);
    // The weekly card; meses: column 0 "mm/yyyy", column 1 "Sim" to show it.
    void cartaoSemanal(const core::Grid& sprx, std::string_view s, bool cadastroUmaVez, const core::Grid& meses,
                       Formato f);
    // The sections of a miscellaneous or user-defined item.
    void itemDoUsuario(const ItemDoUsuario& item, bool cadastroUmaVez, Formato f);

    // The document so far: UTF-8, every line ended by CR LF.
    const std::string& texto() const { return texto_; }
    std::vector<std::string> linhas() const;
    // The file's bytes: windows-1252.
    std::string bytes() const;
    // The same bytes, made from the document itself, which is left empty.
    std::string tomarBytes();

private:
    using Linha = LinhasDoRelatorio::Linha;
    void abrirSecao(std::string_view s, bool cadastroUmaVez, bool cartaoContinuo);
    void fecharSecao(bool cartaoContinuo);
    // Room in the document for linhas more rows of about tamanho bytes.
    void reservarLinhas(int linhas, std::size_t tamanho);
    // Row r of g: its cells as the file has them.
    const Linha& linhaDaGrade(const core::Grid& g, int r, bool esquerda1);
    void escreverCelulas(const core::Grid& g, int r, bool esquerda1, Linha& l);
    // The line "<tr>" between abre and fecha, the row's cells on the line
    // after it (none: the two marks alone, on one line).
    void linhaEntre(std::string_view abre, const Linha* l, std::string_view fecha);
    void escreverLinha(const core::Grid& g, int r, const Linha* linha, bool cartaoDePonto);
    bool zerada(const core::Grid& g, int r, std::string_view s, int chave) const;
    // Text already in the file's letters, ended by CR LF at each line break
    // and at its end.
    void acrescentarLinhas(std::string_view s);

    FonteRelatorio fonte_;
    const core::Grid* titulos_;
    Cadastro cadastro_;
    bool primeiraSecao_ = false;
    std::string texto_;
    LinhasDoRelatorio* linhas_ = nullptr;
    Linha avulsa_;         // the row in hand when no rows are kept
    std::string junta_;    // a row or line put together before it is kept or written
};

}  // namespace calvora
