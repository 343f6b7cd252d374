// On a real display (on_xvfb.sh): the overtime window, opened on its
// options, shows its reflection sheet whole once "Próximo" reaches it (all
// twelve columns in view, the last one where a real click finds it),
// however the steps come: Enter pressed page after page, or the steps taken
// one after another with no event between them, the window on screen or
// not yet put there by the window system. The sizes the window system gives the window on the
// way never go back to one it had left.
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "overtime/overtime.h"
#include "ui/form_window.h"
#include "ui/program.h"

using namespace calvora;

namespace {

// The sizes the window system gives a window, as it tells them.
class Tamanhos : public QObject {
public:
    explicit Tamanhos(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~Tamanhos() override { w_->removeEventFilter(this); }
    std::vector<QSize> vistos;
    // A size the window had, left for another and then had again.
    std::optional<QSize> voltou() const
    {
        for (std::size_t i = 0; i < vistos.size(); ++i)
            for (std::size_t j = i + 1; j < vistos.size(); ++j)
                if (vistos[j] != vistos[i])
                    for (std::size_t k = j + 1; k < vistos.size(); ++k)
                        if (vistos[k] == vistos[i]) return vistos[i];
        return std::nullopt;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && e->spontaneous()) {
            const QSize s = static_cast<QResizeEvent*>(e)->size();
            if (vistos.empty() || vistos.back() != s) vistos.push_back(s);
        }
        return false;
    }

private:
    QWidget* w_;
};

}  // namespace

TEST(CrescerNaTelaReal, TheOvertimeWindowShowsItsReflectionSheetWhole)
{
    Dispositivos maos;
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    constexpr int kFolha = 9;
    struct Caminho {
        const char* nome;
        std::function<void(App&, TF_HEs&, QWidget*)> vai;
    };
    const auto comAsTeclas = [&](QWidget* janela) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return maos.temOFoco(janela) && QApplication::activeWindow() == janela; },
                                    10000));
    };
    const Caminho caminhos[] = {
        {"Enter a cada página",
         [&](App&, TF_HEs& he, QWidget* janela) {
             comAsTeclas(janela);
             while (he.PageControl1.activePageIndex() < kFolha) {
                 const int antes = he.PageControl1.activePageIndex();
                 maos.tecla("Return");
                 ASSERT_TRUE(QTest::qWaitFor([&] { return he.PageControl1.activePageIndex() != antes; }, 10000))
                     << "página " << antes;
             }
         }},
        {"passos seguidos com a janela na tela",
         [&](App& a, TF_HEs& he, QWidget* janela) {
             ASSERT_TRUE(QTest::qWaitFor([&] { return maos.assentada(janela); }, 10000));
             while (he.PageControl1.activePageIndex() < kFolha) a.run([&] { he.BProximo->click(); });
         }},
        {"passos dados antes de a janela estar na tela",
         [&](App& a, TF_HEs& he, QWidget*) {
             while (he.PageControl1.activePageIndex() < kFolha) a.run([&] { he.BProximo->click(); });
         }},
    };
    for (const Caminho& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        Programa p("crescer_real");  // a window grows once
        App& a = p.program.app();
        caso::semJustaCausa(a, {10});
        TF_HEs& he = F_HEs(a);
        ASSERT_TRUE(he.visible());
        QWidget* janela = p.program.host().window(he)->window();
        const Tamanhos tamanhos(janela);
        ASSERT_NO_FATAL_FAILURE(caminho.vai(a, he, janela));
        ASSERT_EQ(he.PageControl1.activePageIndex(), kFolha);
        auto* folha = qobject_cast<QTableView*>(p.program.host().window(he)->widgetFor(he.SHreflxs));
        ASSERT_NE(folha, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return maos.assentada(janela); }, 10000));
        EXPECT_EQ(folha->horizontalScrollBar()->maximum(), 0) << "janela de " << janela->width();
        EXPECT_FALSE(tamanhos.voltou()) << "voltou a " << tamanhos.voltou()->width() << "x"
                                        << tamanhos.voltou()->height();
        // The last column in sight, where the window system shows it: the
        // point at its middle is that cell's.
        const QModelIndex ultima = folha->model()->index(he.SHreflxs.fixedRows(), he.SHreflxs.colCount() - 1);
        ASSERT_TRUE(ultima.isValid());
        const QRect celula = folha->visualRect(ultima);
        EXPECT_TRUE(folha->viewport()->rect().contains(celula)) << celula.x() << "+" << celula.width();
        const QPoint ponto = maos.pontoNaTela(folha->viewport(), celula.center());
        EXPECT_EQ(QApplication::widgetAt(ponto), folha->viewport());
        a.run([&] { he.close(); });
    }
}
