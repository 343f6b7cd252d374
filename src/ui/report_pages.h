#pragma once
// A report file of the program read once into its parts (text between the
// tables, the case header and the section tables with their rows and cells),
// so that the screen and the printer get it in a form that is quick for Qt:
// - the view gets the text between the tables as lean markup and each table
//   as one object of the document that draws only the rows in sight (the
//   file's style sheet, matched against every cell, and the rich-text
//   layout of tens of thousands of cells are what made the file slow to
//   show); copying a selection gives the tables' rows as lines of cells
//   separated by tabs;
// - a cell's line breaks (the time card's lines of hours per percentage)
//   stay line breaks: in the cell's text, so in a copy, and on screen and
//   paper, where the row is as tall as its tallest cell;
// - the printer gets pages laid out once per page size and drawn row by row
//   with QPainter: columns from font metrics, the head row repeated on every
//   page, a new page where the paged report starts a section, a section's
//   heading and a table's title rows kept on the page of the row they head
//   (no page ends with a title over nothing), everything
//   scaled down to the paper when the widest table is wider than the page;
//   each text of the cells is laid out once per report and drawn again on
//   every paint (screen, preview, printer, PDF), the borders drawn as lines
//   along the rows and columns of each piece of a table;
//   the text between the tables wraps within the page and a picture (the
//   letterhead) wider or taller than the page is scaled down to it.
// The file itself is never changed. Pages that are not reports (start pages,
// annexes) are not read here: RelatorioParaQt::ler gives them back as null,
// and the view shows them as rich text.
#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace ui {

struct CelulaDoRelatorio {
    // Without marks, entities decoded: never read as markup. The cell's
    // line breaks are "\n" between its lines (no empty line).
    QString texto;
    bool direita = false;
    bool negrito = false;
};

struct LinhaDoRelatorio {
    std::vector<CelulaDoRelatorio> celulas;
    bool cabecalho = false;  // a head row of the file (bold)
    int linhas = 1;          // lines of text of its tallest cell
};

struct ParteDoRelatorio {
    bool tabela = false;
    bool quebraAntes = false;  // the paged report starts a page here
    // Text between the tables, as the file has it.
    QString html;
    // A table: the case header (cells underlined, no grid) or a section's
    // table, whose first row is its head when `cabecalho` is set on it.
    bool cadastro = false;
    std::vector<LinhaDoRelatorio> linhas;
};

// One item of a printed page: lines of a text part, or rows of a table.
struct FatiaDaPagina {
    int parte = 0;
    int primeira = 0;  // first line or row
    int ultima = 0;    // one past the last
    qreal y = 0;       // top, in layout units
    bool repeteCabecalho = false;
};

struct PaginasDoRelatorio {
    QSizeF pagina;  // the page in layout units (the paper's, or wider)
    std::vector<std::vector<FatiaDaPagina>> paginas;
};

class RelatorioParaQt {
public:
    // The report read from the text of its file; null when the page is not
    // one of the program's reports or has lines the reader does not know.
    static std::shared_ptr<const RelatorioParaQt> ler(const QString& html);

    const std::vector<ParteDoRelatorio>& partes() const { return partes_; }
    // The report font, as the file's style gives it.
    QFont fonte() const;

    // Fills `doc` with the report: its font, the text parts as markup and
    // each table as one character of the object type kTipoDeTabela, with the
    // table's part in the property kParte; the view registers the handler
    // that sizes and draws it.
    void montar(QTextDocument& doc) const;
    static constexpr int kTipoDeTabela = 0x1000 + 0x52;  // past QTextFormat::UserObject
    static constexpr int kParte = 0x100000 + 0x52;       // past QTextFormat::UserProperty
    // The size of table `parte` in a document `largura` wide, and drawing
    // it in `onde`, only the rows within `visivel` (all when not valid).
    QSizeF tamanhoNaTela(int parte, qreal largura) const;
    void desenharNaTela(QPainter& p, int parte, QRectF onde, QRectF visivel) const;
    // A table's rows as lines of cells separated by tabs.
    QString textoDaTabela(int parte) const;

    // The layout unit is a pixel of 96 per inch: the report font keeps its
    // size on paper. The page for a paper of `papel` layout units: as wide
    // as the widest table when that is wider, with the paper's shape.
    QSizeF paginaPara(QSizeF papel) const;
    PaginasDoRelatorio paginar(QSizeF papel) const;
    // Draws page `n` on a painter scaled to layout units, whose device is
    // a page of the paper the pages were made for (a printer's, a PDF's).
    void desenhar(QPainter& p, const PaginasDoRelatorio& paginas, int n) const;

    // The width a table needs for no cell to wrap, in layout units.
    qreal larguraNatural(int parte) const;
    // The top of row `linha` of table `parte` below the table's top, in
    // layout units; for the row count, the table's height.
    qreal topoDaLinha(int parte, int linha) const;
    // The height of line `k` of text part `parte` on `pagina`: its text
    // wrapped within the page's width, its picture scaled down to the page.
    qreal alturaDoTexto(int parte, int k, QSizeF pagina) const;
    // Whether line `k` of text part `parte` holds text in bold: a section's
    // title (or a line of the letterhead).
    bool linhaEmNegrito(int parte, int k) const;

private:
    struct Linha;  // a line of a text part for the printer
    void medir();
    std::vector<qreal> colunas(int parte, qreal largura) const;
    qreal alturaDaLinha(const LinhaDoRelatorio& l) const;
    // Line `l` of a text part laid out on `pagina`, drawn at y when `p` is
    // given; its height.
    qreal textoNaPagina(const Linha& l, QSizeF pagina, QPainter* p, qreal y) const;
    // Rows [de, ate) of table `parte` with columns `w` from y down, the
    // head row first when `cabecalho`; returns the y below them.
    qreal desenharLinhas(QPainter& p, int parte, int de, int ate, qreal y, const std::vector<qreal>& w,
                         bool cabecalho) const;
    // A cell's text laid out in the report font, in layout units.
    struct TextoPronto;
    const TextoPronto& textoPronto(const QString& texto, bool negrito) const;

    QString familia_ = QStringLiteral("Arial");
    qreal pontos_ = 9;
    std::vector<ParteDoRelatorio> partes_;
    // For the printer: the lines of each text part and the natural column
    // widths of each table, measured once.
    std::vector<std::vector<std::shared_ptr<Linha>>> linhas_;
    std::vector<std::vector<qreal>> naturais_;
    // The tops of each table's rows (one more: the table's height).
    std::vector<std::vector<qreal>> topos_;
    qreal alturaDoTexto_ = 0;  // a line of text of the report font, whole units
    qreal maisLarga_ = 0;
    // The texts of the cells laid out so far (normal, bold): a report
    // repeats the same few thousand texts in tens of thousands of cells.
    mutable QHash<QString, std::shared_ptr<const TextoPronto>> prontos_[2];
};

}  // namespace ui
