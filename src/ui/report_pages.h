#pragma once
// A report file of the program read once into its parts (text between the
// tables, the case header and the section tables with their rows and cells),
// so that the screen and the printer get it in a form that is quick for Qt:
// - the view gets lean markup, in pieces it can add one at a time while the
//   user reads the first page: the report font is the document's, borders
//   are set once per table and a cell carries its own alignment (the file's
//   style sheet, matched against every cell, is what made the file slow to
//   show);
// - the printer gets pages laid out once per page size and drawn row by row
//   with QPainter: columns from font metrics, the head row repeated on every
//   page, a new page where the paged report starts a section, everything
//   scaled down to the paper when the widest table is wider than the page.
// The file itself is never changed. Pages that are not reports (start pages,
// annexes) are not read here: lerRelatorio gives them back as null.
#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace ui {

struct CelulaDoRelatorio {
    QString html;  // the cell's text as the file has it (entities, marks)
    bool direita = false;
    bool negrito = false;  // the whole text is bold
    QString texto;         // for the printer: the text without marks
};

struct LinhaDoRelatorio {
    std::vector<CelulaDoRelatorio> celulas;
    bool cabecalho = false;  // a head row of the file (bold)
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

    // The markup for the view in pieces: the first holds the parts up to
    // about `linhasNoInicio` table rows, each following one about
    // `linhasPorPedaco` rows. Together they are the whole report.
    QStringList pedacosParaTela(int linhasNoInicio, int linhasPorPedaco) const;

    // The layout unit is a pixel of 96 per inch: the report font keeps its
    // size on paper. The page for a paper of `papel` layout units: as wide
    // as the widest table when that is wider, with the paper's shape.
    QSizeF paginaPara(QSizeF papel) const;
    PaginasDoRelatorio paginar(QSizeF papel) const;
    // Draws page `n` on a painter whose device is a page of the paper
    // `papel` was made for (a printer's page, a PDF page, a picture).
    void desenhar(QPainter& p, const PaginasDoRelatorio& paginas, int n) const;

    // The width a table needs for no cell to wrap, in layout units.
    qreal larguraNatural(int parte) const;

private:
    struct Linha;  // a line of a text part for the printer
    void medir();
    std::vector<qreal> colunas(int parte, qreal largura) const;
    qreal alturaDaLinha() const;

    QString familia_ = QStringLiteral("Arial");
    qreal pontos_ = 9;
    std::vector<ParteDoRelatorio> partes_;
    // For the printer: the lines of each text part and the natural column
    // widths of each table, measured once.
    std::vector<std::vector<std::shared_ptr<Linha>>> linhas_;
    std::vector<std::vector<qreal>> naturais_;
    qreal maisLarga_ = 0;
};

}  // namespace ui
