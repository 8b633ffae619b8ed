// A printer that fails as a real one can, for the window tests, which link Qt:
// it cannot start a given page, or reports an error once a given page is
// drawn. It prints nowhere; it tells how many pages it started. Its paper is
// A4 at 1200 dots per inch, with a report's margins; it makes no copies of its
// own.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QString>
#include <QVariant>

#include <climits>
#include <map>

// Joins painting and print control in one engine object, so the page count, the printer state and
// the chosen faults sit in one place. A painter's begin opens page 1, the drawing overrides end in
// drew(), which may set the error state, newPage counts on or refuses, and end tells whether an
// error stood. Layout, resolution and copy support are answered with fixed values; other
// properties are kept as set.
class PrinterDouble : public QPrinter {
public:
    struct Faults {
        int no_page = 0;        // the page (from 1) that cannot be started; 0: none
        int error_on_page = 0;  // the page drawing on which puts the printer in error; 0: none
    };

    // The same object is passed for both roles, once as each of its bases. QPrinter takes no
    // ownership of engines set this way, so engine_ stays a plain member.
    explicit PrinterDouble(Faults faults) : engine_(faults) { setEngines(&engine_, &engine_); }

    // Counts the last job only: 0 before any painting, back to 1 at each begin. A page that was
    // refused is not counted.
    int pages_started() const { return engine_.page; }

private:
    class Engine : public QPaintEngine, public QPrintEngine {
    public:
        explicit Engine(Faults f) : QPaintEngine(AllFeatures), faults(f) {
            properties[PPK_PrinterName] = QStringLiteral("Тестовый принтер");
            properties[PPK_CopyCount] = 1;
            properties[PPK_CollateCopies] = true;
        }

        // The paint engine.
        bool begin(QPaintDevice*) override {
            page = 1;
            state = QPrinter::Active;
            return true;
        }
        // Only an active job turns idle. An error stays and makes this return false, while an
        // aborted job stays aborted and still returns true.
        bool end() override {
            if (state == QPrinter::Active) state = QPrinter::Idle;
            return state != QPrinter::Error;
        }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { drew(); }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { drew(); }
        void drawTextItem(const QPointF&, const QTextItem&) override { drew(); }
        void drawPath(const QPainterPath&) override { drew(); }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { drew(); }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { drew(); }
        void drawRects(const QRectF*, int) override { drew(); }
        void drawRects(const QRect*, int) override { drew(); }
        void drawLines(const QLineF*, int) override { drew(); }
        void drawLines(const QLine*, int) override { drew(); }
        void drawEllipse(const QRectF&) override { drew(); }
        void drawEllipse(const QRect&) override { drew(); }
        void drawPoints(const QPointF*, int) override { drew(); }
        void drawPoints(const QPoint*, int) override { drew(); }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { drew(); }

        // The print engine.
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { properties[key] = value; }
        // The fixed answers come before the map, so a value set under one of these keys is stored
        // but never read back. PPK_CopyCount does read back as set.
        QVariant property(PrintEnginePropertyKey key) const override {
            switch (key) {
                case PPK_QPageLayout: return QVariant::fromValue(layout());
                case PPK_Resolution: return kDpi;
                case PPK_SupportsMultipleCopies: return false;
                case PPK_NumberOfCopies: return 1;
                default: break;
            }
            const auto found = properties.find(key);
            return found == properties.end() ? QVariant() : found->second;
        }
        // Tests the page about to start: with no_page 3, page 2 starts, then 2 + 1 matches, the
        // call fails and page stays 2. The default 0 never matches.
        bool newPage() override {
            if (page + 1 == faults.no_page) return false;
            ++page;
            return true;
        }
        bool abort() override {
            state = QPrinter::Aborted;
            return true;
        }
        // Sizes are those of the area within the margins: 210 - 20 - 15 = 175 mm across and 297 -
        // 15 - 15 = 267 mm down.
        int metric(QPaintDevice::PaintDeviceMetric m) const override {
            const QRect room = layout().paintRectPixels(kDpi);
            const QRectF room_mm = layout().paintRect(QPageLayout::Millimeter);
            switch (m) {
                case QPaintDevice::PdmWidth: return room.width();
                case QPaintDevice::PdmHeight: return room.height();
                case QPaintDevice::PdmWidthMM: return static_cast<int>(room_mm.width());
                case QPaintDevice::PdmHeightMM: return static_cast<int>(room_mm.height());
                case QPaintDevice::PdmNumColors: return INT_MAX;
                case QPaintDevice::PdmDepth: return 32;
                case QPaintDevice::PdmDpiX:
                case QPaintDevice::PdmDpiY:
                case QPaintDevice::PdmPhysicalDpiX:
                case QPaintDevice::PdmPhysicalDpiY: return kDpi;
                case QPaintDevice::PdmDevicePixelRatio: return 1;
                // This metric is the ratio times Qt's scale factor, so the bare factor means a
                // ratio of 1.
                case QPaintDevice::PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            }
            return 0;
        }
        QPrinter::PrinterState printerState() const override { return state; }

        static QPageLayout layout() {
            return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                               QPageLayout::Millimeter);
        }
        // The first mark on the page sets the error; a page left blank does not. Later pages can
        // still start, since newPage does not look at the state.
        void drew() {
            if (page == faults.error_on_page) state = QPrinter::Error;
        }

        static constexpr int kDpi = 1200;
        Faults faults;
        int page = 0;
        QPrinter::PrinterState state = QPrinter::Idle;
        std::map<PrintEnginePropertyKey, QVariant> properties;
    };

    Engine engine_;
};
