#include "ui/report_pages.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/htmlpage.h"

namespace ui {

namespace {

const QString kTabela = QStringLiteral("<table id=\"para2\">");
const QString kQuebra = QStringLiteral("<br class=\"quebrapagina\"><br>");
const QString kFonte = QStringLiteral("<span style=\"font-size:");
const QString kCadastro = QStringLiteral("<td id=\"para1\">");
const QString kCelula = QStringLiteral("<td><div align=");
const QString kFimDaCelula = QStringLiteral("</div></td>");

constexpr qreal kEspaco = 2;  // cell padding, in layout units
constexpr qreal kDpi = 96;    // layout units per inch

// A named entity of the file as text; the few names a report uses are
// decoded once by Qt's own parser.
QString entidade(const QString& nome)
{
    static QHash<QString, QString> conhecidas;
    auto it = conhecidas.constFind(nome);
    if (it != conhecidas.constEnd()) return *it;
    const QString texto = QTextDocumentFragment::fromHtml(QLatin1Char('&') + nome + QLatin1Char(';')).toPlainText();
    return *conhecidas.insert(nome, texto);
}

// The entity that starts at html[i] ("&amp;", "&atilde;", "&#176;")
// appended to `saida` as its character; the index of its ";", or -1 when
// no entity starts there (nothing appended).
qsizetype caractereDaEntidade(QStringView html, qsizetype i, QString& saida)
{
    const qsizetype f = html.indexOf(QLatin1Char(';'), i);
    if (f <= i + 1 || f - i >= 12) return -1;
    const QStringView nome = html.sliced(i + 1, f - i - 1);
    QString t;
    if (nome.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint u = nome.startsWith(QLatin1String("#x")) || nome.startsWith(QLatin1String("#X"))
                           ? nome.sliced(2).toUInt(&ok, 16)
                           : nome.sliced(1).toUInt(&ok);
        if (ok) t = QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
    } else {
        t = entidade(nome.toString());
    }
    if (t.isEmpty()) return -1;
    saida += t;
    return f;
}

// An attribute's value with its entities decoded: the picture's path, whose
// "&" and accented letters the report writes as entities.
QString semEntidades(QStringView valor)
{
    QString saida;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        if (valor[i] == QLatin1Char('&')) {
            const qsizetype f = caractereDaEntidade(valor, i, saida);
            if (f > i) {
                i = f;
                continue;
            }
        }
        saida += valor[i];
    }
    return saida;
}

// Whether a tag (its text between "<" and ">") is a line break: "br",
// "br/", "br ..." and the "/br" the time card writes after its lines.
bool quebraDeLinha(QStringView tag)
{
    if (tag.startsWith(QLatin1Char('/'))) tag = tag.sliced(1);
    if (tag.size() < 2 || tag.first(2).compare(QLatin1String("br"), Qt::CaseInsensitive) != 0) return false;
    return tag.size() == 2 || tag[2] == QLatin1Char('/') || tag[2].isSpace();
}

// Appends the text of `html` without its marks, entities decoded and blanks
// folded as a browser shows them; `branco` says whether the text so far
// ends in a blank (or is at the start of a line, where blanks are dropped).
// With `quebras`, a line break becomes "\n".
void textoSemMarcas(QStringView html, QString& saida, bool& branco, bool quebras = false)
{
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const qsizetype f = html.indexOf(QLatin1Char('>'), i);
            if (f < 0) break;
            if (quebras && quebraDeLinha(html.sliced(i + 1, f - i - 1))) {
                saida += QLatin1Char('\n');
                branco = true;
            }
            i = f;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype f = caractereDaEntidade(html, i, saida);
            if (f > i) {
                branco = false;
                i = f;
                continue;
            }
        }
        if (c.isSpace() && c != QChar::Nbsp) {
            if (!branco) saida += QLatin1Char(' ');
            branco = true;
            continue;
        }
        saida += c;
        branco = false;
    }
}

// The text of a cell: see CelulaDoRelatorio::texto. The time card writes a
// break before and after each of its lines; no empty line is kept.
QString semMarcas(QStringView html)
{
    // Most cells are a plain number or word.
    bool simples = html.isEmpty() || (!html.front().isSpace() && !html.back().isSpace());
    for (qsizetype i = 0; simples && i < html.size(); ++i) {
        const QChar c = html[i];
        simples = c != QLatin1Char('<') && c != QLatin1Char('&') &&
                  !(c.isSpace() && (c != QLatin1Char(' ') || html[i + 1] == QLatin1Char(' ')));
    }
    if (simples) return html.toString();
    QString t;
    bool branco = true;
    textoSemMarcas(html, t, branco, true);
    if (t.endsWith(QLatin1Char(' '))) t.chop(1);
    if (!t.contains(QLatin1Char('\n'))) return t;
    QString linhas;
    for (QStringView l : QStringView(t).tokenize(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        if (l.isEmpty()) continue;
        if (!linhas.isEmpty()) linhas += QLatin1Char('\n');
        linhas += l;
    }
    return linhas;
}

// Where the first CR LF of t from de starts; -1 when there is none.
qsizetype fimDaLinha(QStringView t, qsizetype de)
{
    for (qsizetype i = t.indexOf(QLatin1Char('\r'), de); i >= 0; i = t.indexOf(QLatin1Char('\r'), i + 1))
        if (i + 1 < t.size() && t[i + 1] == QLatin1Char('\n')) return i;
    return -1;
}

// Where the first mark m ("<b>", "</div></td>") of t starts; -1 when there
// is none. Marks start with "<", which a search of one character finds far
// quicker than a search of the whole mark, on every cell of the report.
qsizetype marca(QStringView t, QStringView m)
{
    for (qsizetype i = t.indexOf(QLatin1Char('<')); i >= 0; i = t.indexOf(QLatin1Char('<'), i + 1))
        if (t.sliced(i).startsWith(m)) return i;
    return -1;
}

// The widths of texts in a font, kept from one report to the next: the
// reports of a calculation repeat most of their texts, and measuring a
// text shapes it.
QHash<QString, qreal>& largurasNaFonte(const QFont& f)
{
    static QHash<QString, QHash<QString, qreal>> porFonte;
    QHash<QString, qreal>& larguras = porFonte[f.key()];
    // A bound on what a long session keeps.
    if (larguras.size() > 200000) larguras.clear();
    return larguras;
}

// The device the report font is measured on: 96 pixels per inch, the
// layout unit.
const QPaintDevice& referencia()
{
    static QImage imagem = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(kDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return i;
    }();
    return imagem;
}

}  // namespace

// A line of a text part: runs of text in their weight and style, or a
// picture (the letterhead).
struct RelatorioParaQt::Linha {
    struct Trecho {
        QString texto;
        bool negrito = false, italico = false, sublinhado = false;
    };
    std::vector<Trecho> trechos;
    QImage imagem;
};

std::shared_ptr<const RelatorioParaQt> RelatorioParaQt::ler(const QString& html)
{
    if (!html.contains(kTabela)) return nullptr;
    const qsizetype corpo = html.indexOf(QLatin1String("</head><body>"));
    if (corpo < 0) return nullptr;
    auto r = std::shared_ptr<RelatorioParaQt>(new RelatorioParaQt);
    std::vector<ParteDoRelatorio>& partes = r->partes_;
    bool quebra = false;         // a page break waits for the next part
    bool naTabela = false;       // the last part is an open table
    bool fonteLida = false;
    auto texto = [&]() -> QString& {
        if (partes.empty() || partes.back().tabela || quebra) {
            partes.emplace_back();
            partes.back().quebraAntes = quebra;
            quebra = false;
        }
        return partes.back().html;
    };
    auto abreTabela = [&] {
        // A table of no rows (a card period left out) shows nothing.
        if (naTabela && partes.back().linhas.empty()) partes.pop_back();
        partes.emplace_back();
        partes.back().tabela = true;
        partes.back().quebraAntes = quebra;
        quebra = false;
        naTabela = true;
    };
    auto fechaTabela = [&] {
        if (naTabela && partes.back().linhas.empty()) partes.pop_back();
        naTabela = false;
    };
    auto linha = [&]() -> LinhaDoRelatorio& {
        if (partes.back().linhas.empty()) partes.back().linhas.emplace_back();
        return partes.back().linhas.back();
    };
    auto poeCelula = [](LinhaDoRelatorio& l, CelulaDoRelatorio&& c) {
        if (c.texto.contains(QLatin1Char('\n')))
            l.linhas = std::max(l.linhas, static_cast<int>(c.texto.count(QLatin1Char('\n'))) + 1);
        l.celulas.push_back(std::move(c));
    };

    // The lines of the body: a line ends at CR LF (and the text after the
    // last CR LF is a line too, empty when nothing follows it).
    const QStringView corpoDoTexto = QStringView(html).sliced(corpo + 13);
    for (qsizetype de = 0, fim = 0; fim >= 0; de = fim + 2) {
        fim = fimDaLinha(corpoDoTexto, de);
        QStringView l = fim < 0 ? corpoDoTexto.sliced(de) : corpoDoTexto.sliced(de, fim - de);
        if (!naTabela) {
            if (l.startsWith(kQuebra)) {
                quebra = true;
                l = l.sliced(kQuebra.size());
            }
            if (l.startsWith(kFonte) && l.endsWith(QLatin1String("\">"))) {
                // The report font, on the body and on every section's title.
                if (!fonteLida) {
                    const qsizetype pt = l.indexOf(QLatin1String("pt;font-family:"));
                    if (pt < 0) return nullptr;
                    bool ok = false;
                    const qreal tamanho = l.sliced(kFonte.size(), pt - kFonte.size()).toDouble(&ok);
                    if (ok && tamanho > 0 && tamanho < 200) r->pontos_ = tamanho;
                    r->familia_ = l.sliced(pt + 15, l.size() - pt - 15 - 2).toString();
                    fonteLida = true;
                }
                continue;
            }
            if (l == QLatin1String("</span>") || l == QLatin1String("</table>")) continue;
            const qsizetype t = l.indexOf(kTabela);
            if (t >= 0) {
                if (t > 0) texto() += l.first(t);
                abreTabela();
                continue;
            }
            QString& h = texto();
            h += l;
            h += QStringLiteral("\r\n");
            continue;
        }
        if (l == QLatin1String("</table>")) {
            fechaTabela();
            continue;
        }
        if (l == QLatin1String("</tr>") || l == QLatin1String("<tbody></b></tbody>") ||
            l == QLatin1String("<thead></thead>"))
            continue;
        if (l == QLatin1String("<tr>") || l == QLatin1String(" <tr>") || l == QLatin1String("<thead><tr>") ||
            l == QLatin1String("<tbody></b><tr>")) {
            partes.back().linhas.emplace_back();
            partes.back().linhas.back().cabecalho = l.startsWith(QLatin1String("<thead>"));
            continue;
        }
        if (l.startsWith(kCadastro) && l.endsWith(QLatin1String("</td>"))) {
            partes.back().cadastro = true;
            CelulaDoRelatorio c;
            const QStringView h = l.sliced(kCadastro.size(), l.size() - kCadastro.size() - 5);
            c.negrito = marca(h, u"<b>") >= 0;
            c.texto = semMarcas(h);
            poeCelula(linha(), std::move(c));
            continue;
        }
        if (l.startsWith(kCelula)) {
            if (l.endsWith(QLatin1String("</thead>")) || l.endsWith(QLatin1String("</tbody>"))) l.chop(8);
            LinhaDoRelatorio& destino = linha();
            while (!l.isEmpty()) {
                if (!l.startsWith(kCelula)) return nullptr;
                l = l.sliced(kCelula.size());
                CelulaDoRelatorio c;
                if (l.startsWith(QLatin1String("Right>"))) {
                    c.direita = true;
                    l = l.sliced(6);
                } else if (l.startsWith(QLatin1String("Left>"))) {
                    l = l.sliced(5);
                } else {
                    return nullptr;
                }
                const qsizetype f = marca(l, kFimDaCelula);
                if (f < 0) return nullptr;
                const QStringView h = l.first(f);
                c.negrito = destino.cabecalho || marca(h, u"<b>") >= 0;
                c.texto = semMarcas(h);
                poeCelula(destino, std::move(c));
                l = l.sliced(f + kFimDaCelula.size());
            }
            continue;
        }
        const qsizetype t = l.indexOf(kTabela);
        if (t >= 0 && (l.first(t).trimmed().isEmpty() || l.first(t) == QLatin1String("<br> "))) {
            // A card period opens while the one before it was left out.
            fechaTabela();
            if (t > 0) texto() += l.first(t);
            abreTabela();
            continue;
        }
        if (l.startsWith(kQuebra) && l.sliced(kQuebra.size()) == kTabela) {
            fechaTabela();
            quebra = true;
            abreTabela();
            continue;
        }
        return nullptr;  // a line no writer of the report makes
    }
    fechaTabela();
    r->medir();
    return r;
}

QFont RelatorioParaQt::fonte() const
{
    QFont f(familia_);
    f.setPointSizeF(pontos_);
    return f;
}

void RelatorioParaQt::medir()
{
    QFont normal = fonte();
    normal.setHintingPreference(QFont::PreferNoHinting);
    QFont negrito = normal;
    negrito.setBold(true);
    const QFontMetricsF fn(normal, &referencia());
    const QFontMetricsF fb(negrito, &referencia());
    alturaDoTexto_ = fn.height();
    linhas_.assign(partes_.size(), {});
    naturais_.assign(partes_.size(), {});
    topos_.assign(partes_.size(), {});
    maisLarga_ = 0;
    QHash<QString, qreal>& larguraNormal = largurasNaFonte(normal);
    QHash<QString, qreal>& larguraNegrito = largurasNaFonte(negrito);
    for (std::size_t i = 0; i < partes_.size(); ++i) {
        const ParteDoRelatorio& p = partes_[i];
        if (p.tabela) {
            std::vector<qreal>& w = naturais_[i];
            for (const LinhaDoRelatorio& l : p.linhas) {
                if (w.size() < l.celulas.size()) w.resize(l.celulas.size(), 0);
                for (std::size_t c = 0; c < l.celulas.size(); ++c) {
                    const CelulaDoRelatorio& cel = l.celulas[c];
                    if (cel.texto.isEmpty()) continue;
                    // A card repeats the same few texts thousands of times.
                    QHash<QString, qreal>& medidas = cel.negrito ? larguraNegrito : larguraNormal;
                    auto it = medidas.constFind(cel.texto);
                    if (it == medidas.constEnd()) {
                        const QFontMetricsF& fm = cel.negrito ? fb : fn;
                        qreal largura = 0;
                        if (l.linhas == 1)
                            largura = fm.horizontalAdvance(cel.texto);
                        else
                            for (QStringView t : QStringView(cel.texto).tokenize(QLatin1Char('\n')))
                                largura = std::max(largura, fm.horizontalAdvance(t.toString()));
                        it = medidas.insert(cel.texto, largura);
                    }
                    w[c] = std::max(w[c], *it);
                }
            }
            std::vector<qreal>& topos = topos_[i];
            topos.reserve(p.linhas.size() + 1);
            topos.push_back(0);
            for (const LinhaDoRelatorio& l : p.linhas) topos.push_back(topos.back() + alturaDaLinha(l));
            qreal total = 0;
            for (qreal& c : w) total += (c = std::ceil(c) + 2 * kEspaco + 3);
            maisLarga_ = std::max(maisLarga_, total);
            continue;
        }
        // The text between the tables: its lines, its bold, italic and
        // underlined runs and its pictures; blanks folded as a browser does.
        std::vector<std::shared_ptr<Linha>>& saida = linhas_[i];
        auto atual = std::make_shared<Linha>();
        bool b = false, it = false, u = false;
        bool branco = true;
        auto fecha = [&] {
            saida.push_back(atual);
            atual = std::make_shared<Linha>();
            branco = true;
        };
        auto vazia = [&] {
            for (const Linha::Trecho& t : atual->trechos)
                if (!t.texto.trimmed().isEmpty() || t.texto.contains(QChar::Nbsp)) return false;
            return atual->imagem.isNull();
        };
        const QStringView h = p.html;
        qsizetype de = 0;
        auto texto = [&](qsizetype ate) {
            if (ate <= de) return;
            if (atual->trechos.empty() || atual->trechos.back().negrito != b || atual->trechos.back().italico != it ||
                atual->trechos.back().sublinhado != u)
                atual->trechos.push_back({QString(), b, it, u});
            textoSemMarcas(h.sliced(de, ate - de), atual->trechos.back().texto, branco);
        };
        for (qsizetype k = 0; k < h.size(); ++k) {
            if (h[k] != QLatin1Char('<')) continue;
            texto(k);
            const qsizetype f = h.indexOf(QLatin1Char('>'), k);
            if (f < 0) break;
            const QStringView tag = h.sliced(k + 1, f - k - 1);
            const QString nome = tag.split(QLatin1Char(' ')).front().toString().toLower();
            if (nome == QLatin1String("br") || nome == QLatin1String("/br") || nome == QLatin1String("br/")) {
                fecha();
            } else if (nome == QLatin1String("p")) {
                if (!vazia()) fecha();
            } else if (nome == QLatin1String("/p")) {
                fecha();
            } else if (nome == QLatin1String("b") || nome == QLatin1String("/b")) {
                b = nome == QLatin1String("b");
            } else if (nome == QLatin1String("i") || nome == QLatin1String("/i")) {
                it = nome == QLatin1String("i");
            } else if (nome == QLatin1String("u") || nome == QLatin1String("/u")) {
                u = nome == QLatin1String("u");
            } else if (nome == QLatin1String("img")) {
                const qsizetype s = tag.indexOf(QLatin1String("src=\""));
                const qsizetype e = s >= 0 ? tag.indexOf(QLatin1Char('"'), s + 5) : -1;
                if (e > s) {
                    // Read within the pictures' ceiling, as the view reads it.
                    QImage imagem;
                    const std::optional<std::string> bytes =
                        calvora::lerRecurso(semEntidades(tag.sliced(s + 5, e - s - 5)).toStdString());
                    if (bytes) imagem.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                                   static_cast<int>(bytes->size()));
                    if (!imagem.isNull()) {
                        if (!vazia()) fecha();
                        atual->imagem = imagem;
                        fecha();
                    }
                }
            }
            k = f;
            de = f + 1;
        }
        texto(h.size());
        if (!vazia()) fecha();
    }
}

qreal RelatorioParaQt::larguraNatural(int parte) const
{
    qreal total = 0;
    for (qreal c : naturais_[static_cast<std::size_t>(parte)]) total += c;
    return total;
}

QSizeF RelatorioParaQt::paginaPara(QSizeF papel) const
{
    // A table takes 99 % of the page, as on screen.
    const qreal largura = maisLarga_ / 0.99;
    if (largura > papel.width()) papel *= largura / papel.width();
    return papel;
}

std::vector<qreal> RelatorioParaQt::colunas(int parte, qreal largura) const
{
    std::vector<qreal> w = naturais_[static_cast<std::size_t>(parte)];
    const qreal natural = larguraNatural(parte);
    // The room left is shared evenly, as the rich-text layout of a table of
    // 99 % did.
    if (!w.empty() && natural < largura)
        for (qreal& c : w) c += (largura - natural) / static_cast<qreal>(w.size());
    return w;
}

qreal RelatorioParaQt::alturaDaLinha(const LinhaDoRelatorio& l) const
{
    return static_cast<qreal>(l.linhas) * std::ceil(alturaDoTexto_) + 2 * kEspaco + 1;
}

qreal RelatorioParaQt::topoDaLinha(int parte, int linha) const
{
    return topos_[static_cast<std::size_t>(parte)][static_cast<std::size_t>(linha)];
}

qreal RelatorioParaQt::alturaDoTexto(int parte, int k, QSizeF pagina) const
{
    return textoNaPagina(*linhas_[static_cast<std::size_t>(parte)][static_cast<std::size_t>(k)], pagina, nullptr, 0);
}

qreal RelatorioParaQt::textoNaPagina(const Linha& l, QSizeF pagina, QPainter* p, qreal y) const
{
    if (!l.imagem.isNull()) {
        // A picture wider or taller than the page is scaled down to it, its
        // proportions kept: the paper shows it whole, as the screen does.
        const QSizeF natural = l.imagem.size();
        const qreal escala = std::min({1.0, pagina.width() / natural.width(), pagina.height() / natural.height()});
        const QSizeF tamanho = natural * escala;
        if (p) p->drawImage(QRectF(QPointF(0, y), tamanho), l.imagem);
        return tamanho.height();
    }
    QString texto;
    QList<QTextLayout::FormatRange> formatos;
    for (const Linha::Trecho& t : l.trechos) {
        if (t.negrito || t.italico || t.sublinhado) {
            QTextLayout::FormatRange f;
            f.start = static_cast<int>(texto.size());
            f.length = static_cast<int>(t.texto.size());
            if (t.negrito) f.format.setFontWeight(QFont::Bold);
            f.format.setFontItalic(t.italico);
            f.format.setFontUnderline(t.sublinhado);
            formatos.push_back(f);
        }
        texto += t.texto;
    }
    if (texto.isEmpty()) return alturaDoTexto_;
    // The text wraps within the page (a long letterhead line, a long
    // title): laid out in layout units and drawn on the painter, which is
    // scaled to them.
    QFont fonte = this->fonte();
    fonte.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(texto, fonte, &referencia());
    layout.setFormats(formatos);
    QTextOption opcao(Qt::AlignLeft);
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    qreal altura = 0;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(pagina.width());
        linha.setPosition(QPointF(0, altura));
        altura += linha.height();
    }
    layout.endLayout();
    if (p) layout.draw(p, QPointF(0, y));
    return altura;
}

namespace {

// A piece of the printed report: a line of a text part or a row of a table.
struct PecaImpressa {
    int parte;
    int k;
    qreal altura;
    // It stands on the page of the piece after it: a heading over its
    // table, a table's title row over the row under it.
    bool comASeguinte = false;
};

}  // namespace

bool RelatorioParaQt::linhaEmNegrito(int parte, int k) const
{
    for (const Linha::Trecho& t : linhas_[static_cast<std::size_t>(parte)][static_cast<std::size_t>(k)]->trechos)
        if (t.negrito && !t.texto.trimmed().isEmpty()) return true;
    return false;
}

PaginasDoRelatorio RelatorioParaQt::paginar(QSizeF papel) const
{
    PaginasDoRelatorio r;
    r.pagina = paginaPara(papel);
    const qreal altura = r.pagina.height();

    // Every piece in order, and where each part's pieces start.
    std::vector<PecaImpressa> pecas;
    std::vector<std::size_t> inicioDaParte(partes_.size() + 1, 0);
    for (int i = 0; i < static_cast<int>(partes_.size()); ++i) {
        const ParteDoRelatorio& p = partes_[static_cast<std::size_t>(i)];
        inicioDaParte[static_cast<std::size_t>(i)] = pecas.size();
        if (p.tabela)
            for (int k = 0; k < static_cast<int>(p.linhas.size()); ++k)
                pecas.push_back({i, k, alturaDaLinha(p.linhas[static_cast<std::size_t>(k)])});
        else
            for (int k = 0; k < static_cast<int>(linhas_[static_cast<std::size_t>(i)].size()); ++k)
                pecas.push_back({i, k, alturaDoTexto(i, k, r.pagina)});
    }
    inicioDaParte.back() = pecas.size();

    // What a page may not end with, as a reader would not have it: a title
    // row of a table (the head, or a heading row inside a card) without the
    // row it heads, and a section's heading (its title in bold, down to the
    // table, the case header repeated under it included) without the first
    // row of its table. Never across a page the paged report starts.
    for (int i = 0; i < static_cast<int>(partes_.size()); ++i) {
        const ParteDoRelatorio& p = partes_[static_cast<std::size_t>(i)];
        if (!p.tabela || p.cadastro) continue;
        const std::size_t de = inicioDaParte[static_cast<std::size_t>(i)];
        const std::size_t ate = inicioDaParte[static_cast<std::size_t>(i) + 1];
        // The title rows of the table: each run of them kept with the row
        // that follows it; a run that ends the table heads nothing.
        std::size_t primeiraDeDados = ate;
        for (std::size_t j = de; j < ate; ++j) {
            if (!p.linhas[static_cast<std::size_t>(pecas[j].k)].cabecalho) {
                if (primeiraDeDados == ate) primeiraDeDados = j;
                continue;
            }
            std::size_t seguinte = j + 1;
            while (seguinte < ate && p.linhas[static_cast<std::size_t>(pecas[seguinte].k)].cabecalho) ++seguinte;
            if (seguinte < ate) pecas[j].comASeguinte = true;
        }
        if (primeiraDeDados == ate) continue;  // a table of titles only
        // The heading: back over the text and the case header before the
        // table to the last line in bold (the section's title).
        if (p.quebraAntes) continue;
        std::vector<std::size_t> antes;
        bool achado = false;
        for (int a = i - 1; a >= 0 && !achado; --a) {
            const ParteDoRelatorio& q = partes_[static_cast<std::size_t>(a)];
            if (q.tabela && !q.cadastro) break;
            const std::size_t qde = inicioDaParte[static_cast<std::size_t>(a)];
            bool negritoVisto = false;
            for (std::size_t j = inicioDaParte[static_cast<std::size_t>(a) + 1]; j-- > qde;) {
                const bool negrito = !q.tabela && linhaEmNegrito(a, pecas[j].k);
                // The title's lines in bold, one run of them.
                if (negritoVisto && !negrito) {
                    achado = true;
                    break;
                }
                negritoVisto = negritoVisto || negrito;
                antes.push_back(j);
            }
            achado = achado || negritoVisto;
            if (q.quebraAntes) break;
        }
        if (!achado) continue;
        for (std::size_t j : antes) pecas[j].comASeguinte = true;
    }

    r.paginas.emplace_back();
    qreal y = 0;
    auto novaPagina = [&] {
        r.paginas.emplace_back();
        y = 0;
    };
    // Adds piece k of part `parte` at y, to the slice in hand when it goes
    // on from it.
    auto poe = [&](int parte, int k, bool repete) {
        std::vector<FatiaDaPagina>& fatias = r.paginas.back();
        if (!repete && !fatias.empty() && fatias.back().parte == parte && fatias.back().ultima == k) {
            ++fatias.back().ultima;
            return;
        }
        fatias.push_back({parte, k, k + 1, y, repete});
    };
    // The head row again on top of a page a table goes on to.
    auto repeteCabecalho = [&](int parte, int k) {
        const ParteDoRelatorio& p = partes_[static_cast<std::size_t>(parte)];
        if (!p.tabela || k == 0 || p.linhas.empty() || !p.linhas.front().cabecalho) return;
        poe(parte, 0, true);
        r.paginas.back().back().ultima = k;
        r.paginas.back().back().primeira = k;
        y += alturaDaLinha(p.linhas.front());
    };
    // The height from piece j to the end of its group (the pieces kept with
    // the next one, and that one), with the room after each table.
    auto alturaDoGrupo = [&](std::size_t j) {
        qreal h = 0;
        for (std::size_t g = j; g < pecas.size(); ++g) {
            h += pecas[g].altura;
            const bool fimDaTabela = partes_[static_cast<std::size_t>(pecas[g].parte)].tabela &&
                                     g + 1 == inicioDaParte[static_cast<std::size_t>(pecas[g].parte) + 1];
            if (fimDaTabela) h += kEspaco;
            if (!pecas[g].comASeguinte) break;
        }
        return h;
    };
    for (int i = 0; i < static_cast<int>(partes_.size()); ++i) {
        const ParteDoRelatorio& p = partes_[static_cast<std::size_t>(i)];
        if (p.quebraAntes && !r.paginas.back().empty()) novaPagina();
        for (std::size_t j = inicioDaParte[static_cast<std::size_t>(i)];
             j < inicioDaParte[static_cast<std::size_t>(i) + 1]; ++j) {
            const PecaImpressa& peca = pecas[j];
            const bool abreGrupo = peca.comASeguinte && (j == 0 || !pecas[j - 1].comASeguinte);
            qreal precisa = abreGrupo ? alturaDoGrupo(j) : peca.altura;
            // A group taller than a page starts where it falls.
            if (precisa > altura) precisa = peca.altura;
            if (y + precisa > altura && !r.paginas.back().empty()) {
                novaPagina();
                repeteCabecalho(i, peca.k);
            }
            poe(i, peca.k, false);
            y += peca.altura;
        }
        if (p.tabela) y += kEspaco;
    }
    if (r.paginas.size() > 1 && r.paginas.back().empty()) r.paginas.pop_back();
    return r;
}

struct RelatorioParaQt::TextoPronto {
    std::unique_ptr<QTextLayout> layout;  // its glyphs kept (cache enabled)
    qreal largura = 0;
    qreal altura = 0;  // of its line
};

const RelatorioParaQt::TextoPronto& RelatorioParaQt::textoPronto(const QString& texto, bool negrito) const
{
    auto& prontos = prontos_[negrito ? 1 : 0];
    if (auto it = prontos.constFind(texto); it != prontos.constEnd()) return **it;
    // Laid out on the 96-dpi reference in layout units, as the columns were
    // measured; a painter scaled to layout units draws it on any device.
    QFont fonte = this->fonte();
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setBold(negrito);
    auto t = std::make_shared<TextoPronto>();
    t->layout = std::make_unique<QTextLayout>(texto, fonte, &referencia());
    t->layout->setCacheEnabled(true);
    QTextOption opcao(Qt::AlignLeft);
    opcao.setWrapMode(QTextOption::NoWrap);
    t->layout->setTextOption(opcao);
    t->layout->beginLayout();
    QTextLine linha = t->layout->createLine();
    if (linha.isValid()) {
        // One line, however long: the column was made as wide as the text.
        linha.setLineWidth(1e5);
        linha.setPosition(QPointF(0, 0));
        t->largura = linha.naturalTextWidth();
        t->altura = linha.height();
    }
    t->layout->endLayout();
    return **prontos.insert(texto, std::move(t));
}

qreal RelatorioParaQt::desenharLinhas(QPainter& p, int parte, int de, int ate, qreal y, const std::vector<qreal>& w,
                                      bool cabecalho) const
{
    const ParteDoRelatorio& t = partes_[static_cast<std::size_t>(parte)];
    const qreal alturaDoTexto = std::ceil(alturaDoTexto_);
    const qreal topo = y;
    // The bottom of every row drawn, for the borders drawn after the rows.
    QVarLengthArray<qreal, 64> fundos;
    // A line of text in the box from x to x + largura, from y down, in the
    // middle of the box's height, on the left or the right.
    auto escreve = [&](const QString& texto, bool negrito, bool direita, qreal x, qreal largura, qreal y, qreal altura) {
        const TextoPronto& pronto = textoPronto(texto, negrito);
        const qreal esquerda = direita ? x + largura - kEspaco - 1 - pronto.largura : x + kEspaco + 1;
        pronto.layout->draw(&p, QPointF(esquerda, y + (altura - pronto.altura) / 2));
    };
    auto desenhaLinha = [&](const LinhaDoRelatorio& l) {
        const qreal linha = alturaDaLinha(l);
        qreal x = 0;
        for (std::size_t c = 0; c < w.size(); ++c) {
            if (c < l.celulas.size() && !l.celulas[c].texto.isEmpty()) {
                const CelulaDoRelatorio& cel = l.celulas[c];
                if (l.linhas == 1 || !cel.texto.contains(QLatin1Char('\n'))) {
                    escreve(cel.texto, cel.negrito, cel.direita, x, w[c], y, linha);
                } else {
                    // The cell's lines one under the other, the block in
                    // the middle of the row as a single line is.
                    const qsizetype n = cel.texto.count(QLatin1Char('\n')) + 1;
                    qreal topoDoTexto = y + (linha - static_cast<qreal>(n) * alturaDoTexto) / 2;
                    for (QStringView texto : QStringView(cel.texto).tokenize(QLatin1Char('\n'))) {
                        escreve(texto.toString(), cel.negrito, cel.direita, x, w[c], topoDoTexto, alturaDoTexto);
                        topoDoTexto += alturaDoTexto;
                    }
                }
            }
            x += w[c];
        }
        y += linha;
        fundos.push_back(y);
    };
    if (cabecalho) desenhaLinha(t.linhas.front());
    for (int k = de; k < ate; ++k) desenhaLinha(t.linhas[static_cast<std::size_t>(k)]);
    // The borders of the rows drawn, as lines along them and down the
    // columns (a cell's box is the lines around it); the case header has
    // its rows underlined only.
    if (w.empty()) return y;
    qreal largura = 0;
    for (qreal c : w) largura += c;
    QVarLengthArray<QLineF, 96> bordas;
    if (!t.cadastro) {
        bordas.append(QLineF(0, topo, largura, topo));
        qreal x = 0;
        bordas.append(QLineF(x, topo, x, y));
        for (qreal c : w) {
            x += c;
            bordas.append(QLineF(x, topo, x, y));
        }
    }
    for (qreal fundo : fundos) bordas.append(QLineF(0, fundo, largura, fundo));
    if (!bordas.isEmpty()) p.drawLines(bordas.constData(), static_cast<int>(bordas.size()));
    return y;
}

void RelatorioParaQt::desenhar(QPainter& p, const PaginasDoRelatorio& paginas, int n) const
{
    const qreal largura = paginas.pagina.width() * 0.99;
    p.save();
    p.setPen(QPen(Qt::black, 0.75));
    for (const FatiaDaPagina& f : paginas.paginas[static_cast<std::size_t>(n)]) {
        const ParteDoRelatorio& parte = partes_[static_cast<std::size_t>(f.parte)];
        if (parte.tabela) {
            desenharLinhas(p, f.parte, f.primeira, f.ultima, f.y, colunas(f.parte, largura), f.repeteCabecalho);
            continue;
        }
        qreal y = f.y;
        for (int k = f.primeira; k < f.ultima; ++k)
            y += textoNaPagina(*linhas_[static_cast<std::size_t>(f.parte)][static_cast<std::size_t>(k)], paginas.pagina,
                               &p, y);
    }
    p.restore();
}

void RelatorioParaQt::montar(QTextDocument& doc) const
{
    // One pass of the rich-text reader over the text parts, each table a
    // paragraph of one picture, as a table is a block of its own; the
    // pictures then become the tables' objects.
    static const QString marca = QStringLiteral("tabela-do-relatorio:");
    // The pictures are resources of the document: its layout finds them
    // there and never looks for a file of their name.
    static const QImage ponto = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        return i;
    }();
    QString html;
    for (std::size_t i = 0; i < partes_.size(); ++i) {
        const ParteDoRelatorio& p = partes_[i];
        if (!p.tabela) {
            if (p.quebraAntes) html += QStringLiteral("<p style=\"page-break-before: always; margin: 0\">");
            html += p.html;
            continue;
        }
        const QString nome = marca + QString::number(i);
        doc.addResource(QTextDocument::ImageResource, QUrl(nome), ponto);
        html += p.quebraAntes ? QStringLiteral("<p style=\"page-break-before: always; margin: 0\">")
                              : QStringLiteral("<p style=\"margin: 0\">");
        html += QStringLiteral("<img src=\"") + nome + QStringLiteral("\" width=\"1\" height=\"1\"></p>\r\n");
    }
    doc.setDefaultFont(fonte());
    doc.setHtml(html);
    // Every picture becomes its table in one edit: the document is laid out
    // again once, not once per table.
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            const QString nome = f.charFormat().toImageFormat().name();
            if (!nome.startsWith(marca)) continue;
            QTextCharFormat tabela;
            tabela.setObjectType(kTipoDeTabela);
            tabela.setProperty(kParte, nome.sliced(marca.size()).toInt());
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(tabela);
        }
    c.endEditBlock();
}

QSizeF RelatorioParaQt::tamanhoNaTela(int parte, qreal largura) const
{
    return {std::max(largura * 0.99, larguraNatural(parte)), topos_[static_cast<std::size_t>(parte)].back() + 1};
}

void RelatorioParaQt::desenharNaTela(QPainter& p, int parte, QRectF onde, QRectF visivel) const
{
    const std::vector<qreal>& topos = topos_[static_cast<std::size_t>(parte)];
    const int total = static_cast<int>(topos.size()) - 1;
    int de = 0, ate = total;
    if (visivel.isValid()) {
        // The rows in sight and one more on each side.
        auto linhaEm = [&](qreal y) {
            return static_cast<int>(std::upper_bound(topos.begin(), topos.end(), y - onde.top()) - topos.begin()) - 1;
        };
        de = std::clamp(linhaEm(visivel.top()) - 1, 0, total);
        ate = std::clamp(linhaEm(visivel.bottom()) + 2, de, total);
    }
    p.save();
    p.translate(onde.topLeft());
    p.setPen(QPen(Qt::black, 1));
    desenharLinhas(p, parte, de, ate, topos[static_cast<std::size_t>(de)], colunas(parte, onde.width()), false);
    p.restore();
}

QString RelatorioParaQt::textoDaTabela(int parte) const
{
    QString texto;
    for (const LinhaDoRelatorio& l : partes_[static_cast<std::size_t>(parte)].linhas) {
        for (std::size_t c = 0; c < l.celulas.size(); ++c) {
            if (c) texto += QLatin1Char('\t');
            texto += l.celulas[c].texto;
        }
        texto += QLatin1Char('\n');
    }
    return texto;
}

}  // namespace ui
