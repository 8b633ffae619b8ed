// The square chart control on the screen: runs the drawing of a SquareChart
// model on a bitmap of its own that keeps what was drawn, and shows it.
#pragma once

#include <QImage>
#include <QWidget>

#include "form/square_chart.h"

class SquareChartWidget : public QWidget {
    Q_OBJECT
public:
    // The model must outlive the widget. The widget gives the model its size
    // (the control's resize) and repaints whenever the model's drawing changes.
    explicit SquareChartWidget(SquareChart& model, QWidget* parent = nullptr);
    ~SquareChartWidget() override;

    // The picture as it stands now, one pixel per 15 twips.
    QImage picture();

    // The background picture at the size of the control `layout` was laid out
    // for: near-white, the two diagonals and the square through the midpoints
    // of the sides in dark grey, and the house numerals I..XII in light grey, I
    // in the top middle cell and the others counter-clockwise, each in the place
    // the control keeps for it (layout.numeral_boxes).
    static QImage background_picture(const SquareChart& layout);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    SquareChart& model_;
    QImage canvas_;
    QImage background_;
    QSize background_size_;  // the size in twips the background was made for
    std::uint64_t rendered_revision_ = 0;
    bool rendered_ = false;
};
