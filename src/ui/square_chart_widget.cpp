#include "ui/square_chart_widget.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(to_pixel(x), to_pixel(y), to_pixel(width), to_pixel(height)), background_);
    }

    void set_point(int x, int y, Rgb colour) override {
        const int px = to_pixel(x);
        const int py = to_pixel(y);
        // Points beyond the edge are dropped, as on any drawing surface.
        if (image_.rect().contains(px, py)) image_.setPixelColor(px, py, to_qcolor(colour));
    }

private:
    QImage& image_;
    const QImage& background_;
};

}  // namespace

SquareChartWidget::SquareChartWidget(SquareChart& model, QWidget* parent)
    : QWidget(parent), model_(model), background_(background_picture()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.changed = [this] { update(); };
}

SquareChartWidget::~SquareChartWidget() { model_.changed = nullptr; }

QImage SquareChartWidget::background_picture() {
    constexpr int size = 400;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(64, 64, 64), 2));
    painter.drawLine(0, 0, size, size);
    painter.drawLine(size, 0, 0, size);
    const QPointF diamond[] = {{size / 2.0, 0}, {double(size), size / 2.0}, {size / 2.0, double(size)}, {0, size / 2.0}};
    painter.drawPolygon(diamond, 4);

    // The numerals sit on the cell centres the control computes for its cells.
    SquareChart layout;
    UserControl_Resize(layout, size, size);
    static const char* const numerals[] = {"", "I", "II", "III", "IV", "V", "VI",
                                           "VII", "VIII", "IX", "X", "XI", "XII"};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(200, 200, 200));
    for (int n = 1; n <= 12; ++n) {
        const QRect cell(layout.cell_centre_x[n] - 30, layout.cell_centre_y[n] - 15, 60, 30);
        painter.drawText(cell, Qt::AlignCenter, QString::fromLatin1(numerals[n]));
    }
    return image;
}

void SquareChartWidget::render() {
    if (rendered_ && rendered_revision_ == model_.revision && canvas_.size() == size()) return;
    if (canvas_.size() != size()) canvas_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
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
    UserControl_Resize(model_, double(event->size().width()) * tw, double(event->size().height()) * tw);
}
