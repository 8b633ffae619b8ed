/*
 * Shows a square chart by replaying the model's list of drawing operations onto an image and
 * painting that image in the widget. The model works in twips, and positions are turned into
 * pixels only at this edge. A change in the model asks for a repaint, and a resize is passed to
 * the model so that it can lay itself out anew. The replay happens lazily, when the widget is
 * painted or its picture is asked for, and is skipped while the model's revision and the widget's
 * size are unchanged.
 */
#include "ui/square_chart_widget.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int tw = twips_per_pixel;

QColor to_qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Twips to the pixel that holds them (floor, also for negative positions).
int to_pixel(int twips) { return twips >= 0 ? twips / tw : -((-twips + tw - 1) / tw); }

// Runs the drawing operations on a bitmap.
class ImageSurface : public DrawingSurface {
public:
    ImageSurface(QImage& image, const QImage& background) : image_(image), background_(background) {}

    void clear(Rgb back) override { image_.fill(to_qcolor(back)); }

    void stretch_picture(int x, int y, int width, int height) override {
        QPainter painter(&image_);
        painter.drawImage(QRect(to_pixel(x), to_pixel(y), to_pixel(width), to_pixel(height)), background_);
    }

    void set_point(int x, int y, Rgb colour) override {
        const int px = to_pixel(x);
        const int py = to_pixel(y);
        // Points beyond the edge are dropped, as on any drawing surface.
        if (image_.rect().contains(px, py)) image_.setPixelColor(px, py, to_qcolor(colour));
    }

private:
    // Both images are held by reference and must outlive the surface; render() keeps to this by
    // using it within one call.
    QImage& image_;
    const QImage& background_;
};

}  // namespace

SquareChartWidget::SquareChartWidget(SquareChart& model, QWidget* parent) : QWidget(parent), model_(model) {
    // Qt no longer clears the widget before painting, so paintEvent must cover all of it, which
    // the canvas of the widget's size does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The model holds one such callback, so a second widget on the same model would take it over.
    // It captures `this`, which is why the destructor removes it; the model must therefore outlive
    // the widget.
    model_.changed = [this] { update(); };
}

SquareChartWidget::~SquareChartWidget() { model_.changed = nullptr; }

QImage SquareChartWidget::background_picture(const SquareChart& layout) {
    // At least one pixel each way, since a QPainter cannot draw on an image of no size.
    const int width = std::max(1, layout.width / tw), height = std::max(1, layout.height / tw);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    // Lines of whole pixels: the cells' edges stay where the glyphs keep clear of them.
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    const double w = width - 1, h = height - 1;
    painter.drawLine(QPointF(0, 0), QPointF(w, h));
    painter.drawLine(QPointF(w, 0), QPointF(0, h));
    const QPointF diamond[] = {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
    painter.drawPolygon(diamond, 4);

    // Each numeral in the place the control keeps for it, as large as fits there.
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(200, 200, 200));
    for (int n = 1; n <= 12; ++n) {
        const PixelBox& box = layout.numeral_boxes[static_cast<std::size_t>(n)];
        if (box.empty()) continue;
        // The box's right and bottom pixels belong to it, hence the 1 added: from 10 to 19 is 10
        // pixels wide.
        const QRect room(box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1);
        const QString numeral = QString::fromLatin1(square_chart::house_numerals[static_cast<std::size_t>(n)]);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(room.height() + 2);
        // Starts a little above the room's height, as a numeral's ink is usually lower than its
        // font size, and shrinks until the ink fits. Size 4 is taken even if it does not.
        while (font.pixelSize() > 4) {
            const QRect ink = QFontMetrics(font).tightBoundingRect(numeral);
            if (ink.width() <= room.width() && ink.height() <= room.height()) break;
            font.setPixelSize(font.pixelSize() - 1);
        }
        painter.setFont(font);
        // The ink centred in the room.
        const QRect ink = QFontMetrics(font).tightBoundingRect(numeral);
        // drawText wants the baseline's start, not the ink's corner, so the ink's own offset is
        // taken off. A room at 10, 20 wide, with ink 8 wide at offset 1 gives 10 + 6 - 1 = 15, and
        // the ink runs from 16 with 6 pixels free on each side.
        const QPoint at(room.x() + (room.width() - ink.width()) / 2 - ink.x(),
                        room.y() + (room.height() - ink.height()) / 2 - ink.y());
        painter.drawText(at, numeral);
    }
    return image;
}

void SquareChartWidget::render() {
    if (rendered_ && rendered_revision_ == model_.revision && canvas_.size() == size()) return;
    const QSize laid_out(model_.width, model_.height);
    if (background_.isNull() || background_size_ != laid_out) {
        background_ = background_picture(model_);
        background_size_ = laid_out;
    }
    if (canvas_.size() != size()) canvas_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and an empty drawing has no operation that would clear
    // them.
    if (model_.drawing.empty()) canvas_.fill(to_qcolor(square_chart::back_colour));
    ImageSurface surface(canvas_, background_);
    replay(model_, surface);
    rendered_revision_ = model_.revision;
    rendered_ = true;
}

QImage SquareChartWidget::picture() {
    render();
    return canvas_;
}

void SquareChartWidget::paintEvent(QPaintEvent*) {
    render();
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void SquareChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The model is laid out in twips, so the new size in pixels is scaled up before it is handed
    // over.
    UserControl_Resize(model_, double(event->size().width()) * tw, double(event->size().height()) * tw);
}
