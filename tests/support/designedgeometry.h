// Where a Designer form puts its widgets, read from the .ui file itself, so
// that a test compares the window it builds with the form rather than with
// a copy of the form's numbers that goes stale when the form is edited.
#pragma once

#include <QFile>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace zindle::test {

// Each widget's "geometry" by object name, the form's own top widget
// included. Empty when the file cannot be read or is not well formed, which
// a test notices as a missing widget.
inline QHash<QString, QRect> designedGeometries(const QString &uiFile)
{
    QFile file(uiFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QRect> geometries;
    QXmlStreamReader xml(&file);
    // The open elements, and the name of each open widget: a geometry
    // belongs to a widget only as that widget's own property.
    QStringList elements;
    QStringList widgets;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (elements.takeLast() == QLatin1String("widget"))
                widgets.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        QString element = xml.name().toString();
        if (element == QLatin1String("property"))
            element += QLatin1Char(':') + xml.attributes().value(QLatin1String("name")).toString();
        if (element == QLatin1String("widget"))
            widgets.append(xml.attributes().value(QLatin1String("name")).toString());
        if (element == QLatin1String("rect") && elements.size() >= 2
            && elements.last() == QLatin1String("property:geometry")
            && elements.at(elements.size() - 2) == QLatin1String("widget") && !widgets.isEmpty()) {
            QRect rect;
            while (xml.readNextStartElement()) {
                const QString part = xml.name().toString();
                const int value = xml.readElementText().toInt();
                if (part == QLatin1String("x"))
                    rect.moveLeft(value);
                else if (part == QLatin1String("y"))
                    rect.moveTop(value);
                else if (part == QLatin1String("width"))
                    rect.setWidth(value);
                else if (part == QLatin1String("height"))
                    rect.setHeight(value);
            }
            // readNextStartElement stopped on the rect's own end.
            geometries.insert(widgets.last(), rect);
            continue;
        }
        elements.append(element);
    }
    if (xml.hasError())
        return {};
    return geometries;
}

} // namespace zindle::test
