// Binding the settings file to the main window's controls. The file's keys,
// its location and its form live in settings/; this part only reads the
// controls into a TZindleSettings and back.
#include "fontlistbox.h"
#include "settingslocation.h"
#include "strtoint.h"
#include "ui_zindle.h"
#include "zindle.h"
#include "zindlesettings.h"

#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>

namespace zindle {

namespace {

// Checks the button stored under number; a number outside the group leaves
// it as it is. Checking runs the button's handler through its toggled signal.
void checkStoredButton(std::initializer_list<QRadioButton *> group, int number)
{
    if (number < 0 || number >= static_cast<int>(group.size()))
        return;
    group.begin()[number]->setChecked(true);
}

// The number of the checked button; the first when none is checked, as a
// group of radio buttons always has one.
int checkedButtonNumber(std::initializer_list<QRadioButton *> group)
{
    int number = 0;
    for (QRadioButton *button : group) {
        if (button->isChecked())
            return number;
        ++number;
    }
    return 0;
}

} // namespace

QStringList TfrmZindle::LoadSettings()
{
    const TZindleSettings settings = readSettings(settingsFiles().read);
    ui->txtFontSize->setText(QString::number(settings.fontSize));
    ui->txtMinFont->setText(QString::number(settings.minFontSize));
    // Both boxes are set before the size mode is, since choosing random sizes
    // runs the size-mode handler, which reads them.
    checkStoredButton({ ui->rdoSameSize, ui->rdoRandSize }, settings.sizeType);
    checkStoredButton(
        { ui->rdoLower, ui->rdoUpper, ui->rdoMixed, ui->rdoDontChange }, settings.caseType);
    checkStoredButton({ ui->rdoCycle, ui->rdoRnd }, settings.cycleType);
    return settings.fontNames;
}

void TfrmZindle::SaveSettings()
{
    TZindleSettings settings;
    // Both boxes are converted before the file is touched, so a box that
    // holds no number leaves the previous file whole.
    settings.minFontSize = strToInt(ui->txtMinFont->text());
    settings.fontSize = strToInt(ui->txtFontSize->text());
    settings.fontNames = ui->lsUseFonts->names();
    settings.sizeType = checkedButtonNumber({ ui->rdoSameSize, ui->rdoRandSize });
    settings.caseType
        = checkedButtonNumber({ ui->rdoLower, ui->rdoUpper, ui->rdoMixed, ui->rdoDontChange });
    settings.cycleType = checkedButtonNumber({ ui->rdoCycle, ui->rdoRnd });
    writeSettings(settingsFiles().write, settings);
}

} // namespace zindle
