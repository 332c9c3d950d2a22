#include "stylejob.h"

#include "commanderrors.h"
#include "familynameindex.h"
#include "fontfamilies.h"
#include "fontnameorder.h"
#include "quotedtext.h"
#include "sizerules.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

// The window's option groups keep the button its form checks when the
// file stores a number outside the group.
template<typename T> T fromGroup(int number, std::initializer_list<T> group, T formDefault)
{
    if (number < 0 || number >= int(group.size()))
        return formDefault;
    return group.begin()[number];
}

// Each name as the installed family it stands for: the family itself, a
// spelling that differs only in letter case, or a "Name [foundry]" form.
QStringList installedFonts(
    const QStringList &names, const QStringList &installed, const QString &origin)
{
    const TFamilyNameIndex index(installed);
    QStringList fonts;
    for (const QString &name : names) {
        const std::optional<QString> family = index.familyNamed(savedFontFamily(name, installed));
        if (!family)
            throw EUsageError(u"The font %1%2 is not installed"_s.arg(quotedText(name), origin));
        fonts.append(*family);
    }
    return fonts;
}

// The fonts the run cycles through: those of -f, each once (the window's
// list can hold an installed font only once), else those of the
// settings, as the window reads them.
QStringList runFonts(
    const TStyleOptions &options, const TZindleSettings &settings, const QStringList &installed)
{
    QStringList fonts;
    if (!options.fonts.isEmpty()) {
        fonts = installedFonts(options.fonts, installed, QString());
        fonts.removeDuplicates();
    } else {
        const QString origin = u" (named in %1; choose fonts with -f)"_s.arg(
            shownText(QDir::toNativeSeparators(options.settingsFile)));
        fonts = installedFonts(settings.fontNames, installed, origin);
    }
    if (fonts.isEmpty())
        throw EUsageError(u"No font to style with: name one with -f NAME"_s);
    return sortedFontNames(fonts);
}

qint32 settingsSize(const TStyleOptions &options, int size)
{
    if (!isRuledSize(size))
        throw EUsageError(u"The size %1 in %2 is outside %3 to %4; give --size or --sizes"_s.arg(
            QString::number(size), shownText(QDir::toNativeSeparators(options.settingsFile)),
            QString::number(kSmallestSize), QString::number(kLargestSize)));
    return size;
}

void applySizes(const TStyleOptions &options, const TZindleSettings &settings, TStyleJob &job)
{
    if (options.size) {
        job.sameSize = true;
        job.maxSize = *options.size;
        job.minSize = *options.size;
        return;
    }
    if (options.sizes) {
        job.sameSize = false;
        job.maxSize = options.sizes->max;
        job.minSize = options.sizes->min;
        return;
    }
    job.sameSize = fromGroup(settings.sizeType, { true, false }, true);
    job.maxSize = settingsSize(options, settings.fontSize);
    // The same-size run never reads the smallest size.
    job.minSize = job.sameSize ? settings.minFontSize : settingsSize(options, settings.minFontSize);
}

} // namespace

TZindleSettings startingSettings(const TStyleOptions &options)
{
    if (options.settingsFile.isEmpty())
        return TZindleSettings();
    const QFileInfo file(options.settingsFile);
    const QString shown = quotedText(QDir::toNativeSeparators(options.settingsFile));
    if (!file.exists())
        throw EFileError(u"Cannot read the settings file %1: it does not exist"_s.arg(shown));
    if (!file.isFile() || !file.isReadable())
        throw EFileError(u"Cannot read the settings file %1: it is no readable file"_s.arg(shown));
    return readSettings(options.settingsFile);
}

TStyleJob styleJobFor(const TStyleOptions &options, const TZindleSettings &settings,
    const QStringList &installedFamilies)
{
    TStyleJob job;
    job.fonts = runFonts(options, settings, installedFamilies);
    job.cycle = options.cycle.value_or(fromGroup(settings.cycleType, { true, false }, true));
    job.caseMode = options.caseMode.value_or(
        fromGroup(settings.caseType, { cmLower, cmUpper, cmMixed, cmAsIs }, cmAsIs));
    applySizes(options, settings, job);
    return job;
}

} // namespace zindle
