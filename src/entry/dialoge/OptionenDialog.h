// The options dialog TOption ("Optionen..."), created once at start-up and reached through Option.
//
// Its data-bound controls show and edit the header record of the regatta (DSRegatta); at the same
// time its check boxes, radio buttons and spin edits are the program's working copy of the
// options: the work form, the entry checks, the lists and the report forms read them directly.
// The organiser's edits, CBImmerYst and EdOptStromFaktor live only in the program ini. Image1
// holds the logo the report forms print (only while CBGrafik is checked and Image1 not hidden).
//
// The graphics: LogoName/FooterName are file names without folder, LogoGrafikDatei and
// FooterGrafikDatei full names, GrafikNamen (",logo;footer", names without extension) the text
// stored in the field GrafikName at OK. A chosen file is taken only after every check passed.
// The routines that move the options between the ini, the record and this dialog are in
// Optionen.h.
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/PageControl.h"
#include "store/Optionen.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace tmk {

class EnterAsTab;

// The code of the checked button of a choice (1 = the first); 0 when none is checked.
int KnopfCode(const QList<QRadioButton *> &knoepfe);
// Checks the button of a code (1 = the first); a code outside the choice checks the button of
// sonst (0: none).
void KnopfWaehlen(const QList<QRadioButton *> &knoepfe, int code, int sonst = 0);

class TOption : public QDialog {
    Q_OBJECT
public:
    explicit TOption(QWidget *parent = nullptr);

    // Makes page 0 ("Veranstaltender Club") to 3 ("HTML-Datei") the active one, moving the
    // highlight to its tab; -1 keeps the page it last had.
    void ZeigeSeite(int seite);
    // The index of the active page (tab order).
    int AktiveSeite() const { return PageControl1->ActivePageIndex(); }
    // Whether the tab of this page carries the highlight of the active page.
    bool TabHervorgehoben(QWidget *page) const;
    // Whether Image1 holds a logo to print (the dialog itself is hidden most of the time).
    bool LogoGeladen() const { return !Image1->isHidden(); }

    // Handlers.
    void FormShow();
    void FormActivate();
    void PageControl1Changing();
    void PageControl1Change();
    void BtnOptionOKClick();
    void BtnOptionAbbrClick();
    void CBLandClick();
    void CBYachtNameClick();
    void CBBugNrClick();
    void CBCheckInClick();
    void CBYstKorrClick();
    void CBSchiedsrichterClick();
    void CBMarginsClick();
    void CBGrafikClick();
    void CBFooterClick();
    void RBtnGrafik1Click();
    void RBtnGrafik2Click();
    void RBtnGrafik3Click();
    void BtnGrafikClick();
    void BtnFooterClick();
    void EdOptStromFaktorButtonClick();
    void EdOptStromFaktorExit();
    void RBtnHTMLErweitClick();
    void RBtnHTMLStandClick();
    void GrafikVorschauZeigen();
    void FooterNameZeigen();

    PageControl *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet3 = nullptr, *TabSheet2 = nullptr, *TabSheet4 = nullptr;
    QPushButton *BtnOptionOK = nullptr, *BtnOptionAbbr = nullptr;

    // "Veranstaltender Club" (program ini only).
    QGroupBox *GBoxVeranstalter = nullptr;
    QLineEdit *EdEinstCl = nullptr, *EdEinstClub = nullptr, *EdEinstStrasse = nullptr, *EdEinstOrt = nullptr,
              *EdEinstTel = nullptr, *EdEinstRevier = nullptr;

    // "Daten-Konfiguration".
    DbCheckBox *CBLand = nullptr, *CBYachtName = nullptr, *CBYachtNameDr = nullptr, *CBBugNr = nullptr,
               *CBBugNrDr = nullptr, *CBYstKorr = nullptr, *CBDSV = nullptr, *CBJGLang = nullptr,
               *CBNachmeldeGeld = nullptr, *CBCheckIn = nullptr, *CBMeldeKarte = nullptr,
               *CBSegelAnweisung = nullptr, *CBSchiedsrichter = nullptr;
    QCheckBox *CBImmerYst = nullptr; // program ini only
    QLabel *LaSekWert = nullptr;
    DbSpinEdit *SpinSekWert = nullptr;
    QGroupBox *GBoxWind = nullptr, *GBoxBahn = nullptr;
    QRadioButton *RBtnWind1 = nullptr, *RBtnWind2 = nullptr, *RBtnWind3 = nullptr;
    QRadioButton *RBtnBahn1 = nullptr, *RBtnBahn2 = nullptr;
    QLabel *LaOptStromFaktor = nullptr;
    SpinEdit *EdOptStromFaktor = nullptr; // program ini only

    // "Listen-Druck/Text-Datei".
    DbCheckBox *CBMargins = nullptr;
    QLabel *LaTopMargin = nullptr, *LaBottomMargin = nullptr;
    DbSpinEdit *SpinTopMargin = nullptr, *SpinBottomMargin = nullptr;
    DbCheckBox *CBGrafik = nullptr;
    QLabel *LaGrafikName = nullptr;
    QLineEdit *EdGrafikName = nullptr;
    QPushButton *BtnGrafik = nullptr;
    QGroupBox *GBoxGrafikForm = nullptr;
    QRadioButton *RBtnGrafik1 = nullptr, *RBtnGrafik2 = nullptr, *RBtnGrafik3 = nullptr;
    QWidget *GrafikFlaeche = nullptr; // the area in which PaGrafik takes the shape's pixel place
    QFrame *PaGrafik = nullptr;
    QLabel *Image1 = nullptr;
    DbCheckBox *CBFooter = nullptr;
    QLabel *LaFooterName = nullptr;
    QLineEdit *EdFooterFile = nullptr;
    QPushButton *BtnFooter = nullptr;
    QLabel *LaSprache = nullptr;
    DbComboBox *ComboSprache = nullptr;
    QGroupBox *GBoxNamen = nullptr;
    QRadioButton *RBtnDrOpt1 = nullptr, *RBtnDrOpt2 = nullptr, *RBtnDrOpt3 = nullptr;
    DbCheckBox *CBTextDatei = nullptr;

    // "HTML-Datei".
    QRadioButton *RBtnHTMLErweit = nullptr, *RBtnHTMLStand = nullptr;
    QGroupBox *GBoxHTMLOpt = nullptr;
    DbCheckBox *ChBoxOptClub = nullptr, *ChBoxOptVeranst = nullptr, *ChBoxOptKlasse = nullptr,
               *ChBoxOptDatum = nullptr, *ChBoxOptPktSyst = nullptr, *ChBoxOptWertArt = nullptr,
               *ChBoxOptWFL = nullptr, *ChBoxOptJury = nullptr, *ChBoxOptRevier = nullptr;
    SpinEdit *SpinEdOptClub = nullptr, *SpinEdOptVeranst = nullptr, *SpinEdOptKlasse = nullptr,
             *SpinEdOptDatum = nullptr, *SpinEdOptPktSyst = nullptr, *SpinEdOptWertArt = nullptr,
             *SpinEdOptWFL = nullptr, *SpinEdOptJury = nullptr, *SpinEdOptRevier = nullptr;

    // The radio buttons of each coded choice, in the order of their codes 1, 2, 3.
    QList<QRadioButton *> WindKnoepfe() const { return {RBtnWind1, RBtnWind2, RBtnWind3}; }
    QList<QRadioButton *> BahnKnoepfe() const { return {RBtnBahn1, RBtnBahn2}; }
    QList<QRadioButton *> GrafikKnoepfe() const { return {RBtnGrafik1, RBtnGrafik2, RBtnGrafik3}; }
    QList<QRadioButton *> NamenKnoepfe() const { return {RBtnDrOpt1, RBtnDrOpt2, RBtnDrOpt3}; }

    // The nine font-size edits of GBoxHTMLOpt by their tag (index 0 is tag 1).
    QList<SpinEdit *> SchriftEdits() const;
    // Sets each font-size edit with tag n from character n of text (a character that is no
    // digit reads as 0, which the edit's range makes 1).
    void SchriftEditsSetzen(const QString &text);

    EnterAsTab *EnterFilter = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape and the window's close button act as "Abbrechen".
    void reject() override;

private:
    void VeranstalterSeiteAufbauen();
    void DatenSeiteAufbauen();
    void ListenSeiteAufbauen();
    void HTMLSeiteAufbauen();
    DbCheckBox *Box(QWidget *parent, const char *name, const char *caption, const char *field);
    void TabMarkieren(QWidget *page, bool on);
    // The enabled states that follow the check boxes, whoever changed them.
    void YachtNameFolgen();
    void BugNrFolgen();
    void CheckInFolgen();
    void GrafikFolgen();
    void FooterFolgen();
    // What Cancel puts back of the graphics: the state when the dialog was shown.
    struct GrafikStand {
        QString Namen, Logo, LogoDatei, Footer, FooterDatei, LogoFeld, FooterFeld;
        QPixmap Bild;
        bool BildVersteckt = true;
        bool Gemerkt = false;
    } grafikStand_;
    void GrafikStandMerken();
    void GrafikStandZurueck();
};

extern TOption *Option;

} // namespace tmk
