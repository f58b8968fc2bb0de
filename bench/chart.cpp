/*
 * Draws two panels of horizontal bars, creation time and heap, with a row per control and a bar
 * per peer style. For each bar, medianOf reduces the repeated runs of our style and of the peer to
 * one figure each, and the quotient is placed on a logarithmic axis, so half as costly and twice
 * as costly reach equally far from the line at 1. Sizes are worked out first from the number of
 * peers and controls; legend, grid and bars then share those coordinates. Missing or failed
 * measurements leave a gap rather than stopping the chart.
 */
#include "chart.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Runs that report an error or lack the number are left out; the middle of the rest is taken, so
// 1, 2, 4, 9 give (2 + 4) / 2 = 3. With no usable run the result is NaN, which the caller must
// test for.
double medianOf(const QList<QJsonObject> &runs, const char *key)
{
    QList<double> values;
    for (const QJsonObject &run : runs) {
        const double value = run.value(QLatin1String(key)).toDouble(std::nan(""));
        if (!std::isnan(value) && !run.contains(QStringLiteral("error")))
            values.append(value);
    }
    if (values.isEmpty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

QColor peerColor(const QString &style)
{
    if (style == QLatin1String("Fusion"))
        return QColor(0x3d, 0xae, 0xe9);
    if (style == QLatin1String("Basic"))
        return QColor(0x8e, 0x8e, 0x8e);
    if (style == QLatin1String("Material"))
        return QColor(0xe9, 0x1e, 0x63);
    // Any style without a colour above ends up here too, so a new style needs its own branch to
    // stand apart from Universal.
    return QColor(0xf6, 0x74, 0x00); // Universal
}

} // namespace

bool writeChart(const BenchResults &results, const QString &path)
{
    const QString ours = QStringLiteral("coravel");
    QStringList peers = results.styles;
    // Peers keep the order given with --styles, which fixes the order of the legend and of the
    // bars in a row.
    peers.removeAll(ours);
    if (!results.styles.contains(ours) || peers.isEmpty() || results.controls.isEmpty())
        return true;

    const struct Panel
    {
        const char *key;
        const char *title;
    } panels[] = { { "createMs", "Creation time" }, { "heapBytesPerInstance", "Heap per instance" } };

    // Ratios on a logarithmic axis from 1/4 to 8; the bars start at 1 (as costly as the peer).
    const double lowest = 0.25;
    const double highest = 8;
    // Each peer takes 8 pixels, a bar of 7 and a gap of 1, plus 10 for spacing between rows: three
    // peers make a row of 34.
    const int rowHeight = 8 * int(peers.size()) + 10;
    const int labelWidth = 190;
    const int panelWidth = 420;
    const int top = 70;
    const int bottom = 40;
    const int width = labelWidth + 2 * panelWidth + 40;
    const int height = top + rowHeight * int(results.controls.size()) + bottom;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    QFont titleFont = font;
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRect(10, 6, width - 20, 22), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Coravel against Qt's styles: ours / theirs, %1 instances, median of %2 runs")
            .arg(results.count)
            .arg(results.repeats));
    painter.setFont(font);

    // Legend.
    int legendX = 10;
    for (const QString &peer : std::as_const(peers)) {
        painter.fillRect(QRect(legendX, 34, 12, 12), peerColor(peer));
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(legendX + 16, 30, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ours / ") + peer);
        legendX += 130;
    }

    for (int p = 0; p < 2; ++p) {
        const int left = labelWidth + p * (panelWidth + 20);
        // Maps a ratio to a horizontal position by its log2 within the range -2 to 3: ratio 1 lies
        // 2/5 across, 168 of 420 pixels, and ratio 2 lies at 252. Clamping keeps extreme ratios
        // inside the panel.
        auto xOf = [&](double ratio) {
            const double clamped = std::clamp(ratio, lowest, highest);
            return left
                + (std::log2(clamped) - std::log2(lowest)) / (std::log2(highest) - std::log2(lowest)) * panelWidth;
        };
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, top - 20, panelWidth, 18), Qt::AlignHCenter | Qt::AlignVCenter,
            QString::fromLatin1(panels[p].title));
        // Grid: a line per power of two, the one at 1 darker, the target of 2 dashed.
        for (double tick = lowest; tick <= highest; tick *= 2) {
            // Doubling from 0.25 is exact in binary floating point, so the comparison with 1 and
            // the last tick at 8 both hold.
            const double x = xOf(tick);
            painter.setPen(QPen(tick == 1 ? QColor(0x40, 0x40, 0x40) : QColor(0xdd, 0xdd, 0xdd), tick == 1 ? 1.5 : 1));
            painter.drawLine(QPointF(x, top), QPointF(x, height - bottom));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x - 30, height - bottom + 4, 60, 16), Qt::AlignHCenter,
                tick < 1 ? QStringLiteral("1/%1").arg(1 / tick) : QStringLiteral("%1x").arg(tick));
        }
        QPen target(QColor(0xc0, 0x30, 0x30), 1, Qt::DashLine);
        painter.setPen(target);
        painter.drawLine(QPointF(xOf(2), top), QPointF(xOf(2), height - bottom));

        for (qsizetype row = 0; row < results.controls.size(); ++row) {
            const QString &control = results.controls.at(row);
            const int y = top + int(row) * rowHeight;
            if (p == 0) {
                painter.setPen(Qt::black);
                painter.drawText(QRect(4, y, labelWidth - 10, rowHeight), Qt::AlignRight | Qt::AlignVCenter, control);
            }
            const auto byStyle = results.runs.value(control);
            const double mine = medianOf(byStyle.value(ours), panels[p].key);
            for (qsizetype i = 0; i < peers.size(); ++i) {
                const double theirs = medianOf(byStyle.value(peers.at(i)), panels[p].key);
                // The logarithm and the quotient need positive figures. Skipping keeps the slot
                // empty, so the other peers' bars stay in place.
                if (std::isnan(mine) || std::isnan(theirs) || mine <= 0 || theirs <= 0)
                    continue;
                const double ratio = mine / theirs;
                const double x0 = xOf(1);
                const double x1 = xOf(ratio);
                // A ratio of 0.5 draws leftwards from the line at 1, 84 pixels wide; equal costs
                // still get a bar of one pixel.
                const QRectF bar(std::min(x0, x1), y + 5 + 8 * i, std::max(1.0, std::fabs(x1 - x0)), 7);
                painter.fillRect(bar, peerColor(peers.at(i)));
                // Off the scale: the figure itself at the end of the bar.
                if (ratio > highest || ratio < lowest) {
                    QFont small = font;
                    small.setPixelSize(9);
                    painter.setFont(small);
                    painter.setPen(Qt::black);
                    // The label lies inside the bar's clamped end, on white: 12.4 reads 12x at the
                    // right edge, 0.1 reads 0.1x at the left.
                    const QRectF label = ratio > highest ? QRectF(x1 - 44, bar.top() - 2, 42, 11)
                                                         : QRectF(x1 + 2, bar.top() - 2, 42, 11);
                    painter.fillRect(label, Qt::white);
                    painter.drawText(label, (ratio > highest ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                        QString::number(ratio, 'f', ratio >= 10 ? 0 : 1) + QLatin1Char('x'));
                    painter.setFont(font);
                }
            }
        }
    }
    painter.end();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "coravel-bench: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
    return true;
}
