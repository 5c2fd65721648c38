// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QIconEngine>

#include <memory>

namespace ct380 {

// Draws an icon from SVG at exactly the size asked, so it stays crisp at any device pixel
// ratio, and keeps what it drew. The library carries its own engine so the pictures do not
// depend on Qt's SVG icon plugin being installed.
class SvgIconEngine final : public QIconEngine {
public:
    // An engine whose SVG does not parse is null.
    explicit SvgIconEngine(const QByteArray& svg);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Art;

    explicit SvgIconEngine(std::shared_ptr<Art> art) : art_(std::move(art)) {}

    // Clones share the art and what was drawn from it.
    std::shared_ptr<Art> art_;
};

} // namespace ct380
