// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "resources/svg_icon_engine_p.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace ct380 {

// Draws SVG art into pixmaps and remembers each one by size and mode. Painting converts a logical
// rectangle to device pixels and asks for a pixmap of that size, which comes from the cache or is
// rendered and stored there. The renderer and the cache live together behind a shared pointer, so
// a clone reuses what another engine already drew.
struct SvgIconEngine::Art {
    explicit Art(const QByteArray& svg) : renderer(svg) {}

    QSvgRenderer renderer;
    // By size and mode; a menu asks for the same few again and again.
    QHash<quint64, QPixmap> drawn;
};

namespace {

constexpr int kModeShift = 32;
constexpr int kHeightShift = 16;

// Mode sits from bit 32 up, height in bits 16 to 31 and width in the low 16, so a normal icon 24
// wide and 16 high gets 0x100018. Each side must fit 16 bits for keys to stay distinct.
quint64 DrawnKey(const QSize& size, QIcon::Mode mode)
{
    return (quint64(mode) << kModeShift) | (quint64(quint16(size.height())) << kHeightShift) |
           quint64(quint16(size.width()));
}

} // namespace

SvgIconEngine::SvgIconEngine(const QByteArray& svg) : art_(std::make_shared<Art>(svg)) {}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    // Setting the ratio detaches this copy, so the cached pixmap keeps its own.
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (size.isEmpty() || !art_->renderer.isValid())
        return {};
    // Only the disabled look differs from the art itself.
    if (mode != QIcon::Disabled)
        mode = QIcon::Normal;
    const quint64 key = DrawnKey(size, mode);
    if (const auto found = art_->drawn.constFind(key); found != art_->drawn.constEnd())
        return *found;

    QPixmap result;
    if (mode == QIcon::Disabled) {
        // Greyed the way the style greys any other icon; without widgets there is no style.
        result = pixmap(size, QIcon::Normal, state);
        // Without a QApplication the normal art is stored under the disabled key unchanged.
        if (const QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance())
                                      ? QApplication::style()
                                      : nullptr) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = style->generatedIconPixmap(mode, result, &option);
        }
    } else {
        result = QPixmap(size);
        // A new QPixmap starts with undefined content, which would show through wherever the art
        // paints nothing.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        art_->renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    art_->drawn.insert(key, result);
    return result;
}

QIconEngine* SvgIconEngine::clone() const
{
    return new SvgIconEngine(art_);
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("ct380.svg");
}

bool SvgIconEngine::isNull()
{
    return !art_->renderer.isValid();
}

} // namespace ct380
