/*
 * Runs one full-screen picture window from loading to closing. After a successful load the timer
 * drives drawing: a tick renders a frame, the display's flip callback requests a repaint, and
 * painting copies the shown frame into the window. Keys become numeric codes handled in one place,
 * and a save or print comes back as a result that turns into a warning or a temporary line under
 * the picture. That line and the painting are tied together, since the picture's rectangle is
 * worked out from where the line stands.
 */
#include "viewer/render_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "desktop/letter_keys.h"
#include "desktop/message_box.h"
#include "desktop/path_line.h"
#include "desktop/window_keys.h"
#include "drawing/render_frames.h"
#include "viewer/save_print.h"

namespace {
// How long the line after a save stays under the picture.
constexpr int kNoticeMilliseconds = 6000;
// The room round that line.
constexpr int kNoticeMargin = 16;
}  // namespace

RenderWindow::RenderWindow(ViewerState& v, RenderKind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), v_(v), kind_(kind) {
    // Qt no longer clears the window before painting, so paintEvent has to cover the whole of it
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromUtf8("Quillmer"));
    timer_ = new QTimer(this);
    timer_->setInterval(render_timer_interval(kind));
    connect(timer_, &QTimer::timeout, this, &RenderWindow::Timer1_Timer);
    display_.on_flip = [this] { update(); };

    notice_ = new PathLine(this);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 200); color: white; padding: 8px; }"));
    notice_->hide();
    notice_timer_ = new QTimer(this);
    notice_timer_->setSingleShot(true);
    notice_timer_->setInterval(kNoticeMilliseconds);
    connect(notice_timer_, &QTimer::timeout, this, [this] {
        notice_->hide();
        update();
    });
    // Esc (27) closes it, as Ctrl+W closes every window.
    close_with_keys(this, [this] { key_down(27); });
}

QString RenderWindow::notice() const { return notice_->line(); }

// isHidden, unlike isVisible, does not depend on the window being on screen, so the answer follows
// only the hide and show calls made here.
bool RenderWindow::notice_shown() const { return !notice_->isHidden(); }

void RenderWindow::show_notice(const QString& text, const QString& path) {
    // Its width first, given as a layout gives it, for the line to fit it;
    // then the height of its lines.
    const int wide = std::max(200, width() - 2 * kNoticeMargin);
    // A window 1280 wide gives a line of 1248; at 232 or narrower the floor of 200 holds.
    notice_->setFixedWidth(wide);
    notice_->resize(wide, notice_->height());
    notice_->set_line(text, path);
    notice_->adjustSize();
    notice_->move(kNoticeMargin, std::max(0, height() - notice_->height() - kNoticeMargin));
    notice_->show();
    notice_->raise();
    // Starting a running timer restarts it, so a second notice gets its full time.
    notice_timer_->start();
    // The picture makes room for it.
    update();
}

QRect RenderWindow::picture_rect() const {
    QRect room = rect();
    // QRect's bottom is inclusive, hence the extra 1: a notice at y 700 puts the bottom at 683 and
    // leaves rows 684 to 699 free.
    if (notice_shown()) room.setBottom(std::max(room.top(), notice_->geometry().top() - kNoticeMargin - 1));
    // A 1280x800 frame in a 1920x1080 room becomes 1728x1080, with 96 black columns on either
    // side.
    const QSize size = display_.shown.size().scaled(room.size(), Qt::KeepAspectRatio);
    return QRect(QPoint(room.left() + (room.width() - size.width()) / 2, room.top() + (room.height() - size.height()) / 2),
                 size);
}

RenderWindow::~RenderWindow() { display_.directdraw_release(); }

bool RenderWindow::load() {
    std::string problem = render_window_load(v_, display_, kind_);
    if (!problem.empty()) {
        report(problem);
        return false;
    }
    timer_->start();
    return true;
}

bool RenderWindow::timer_running() const { return timer_->isActive(); }

void RenderWindow::Timer1_Timer() {
    if (!display_.is_open()) return;
    render_frame(v_, display_, kind_);
    // A still picture needs one frame. With the timer stopped, Enter finds it inactive and starts
    // it for just one more.
    if (kind_ != RenderKind::Transit) timer_->stop();
    Q_EMIT frame_drawn();
}

void RenderWindow::report(const std::string& problem) {
    // Kept even when message boxes are off; an empty problem clears the previous failure.
    last_problem_ = problem;
    if (show_messages_ && !problem.empty())
        show_message(this, QMessageBox::Warning, QString::fromUtf8("Quillmer"), QString::fromStdString(problem));
}

void RenderWindow::key_down(int key_code) {
    switch (key_code) {
        case 27:
            close();
            break;
        case 13:
            if (timer_->isActive())
                timer_->stop();
            else if (display_.is_open())
                timer_->start();
            break;
        case 83: save_picture(); break;
        case 80: {
            PictureResult r = print_screen(display_.picture_surface(), render_picture_name(v_, kind_), printer_,
                                           picture_folder_, this);
            after(r);
            break;
        }
        default:
            break;
    }
}

void RenderWindow::save_picture() {
    // The animation waits while the user is asked: no frame is drawn over the
    // question, and the picture saved is the one S was pressed on, under the
    // name of that moment.
    if (asking_) return;
    // Remembered so that saving does not start a timer that Enter had paused or a still picture
    // had stopped.
    const bool animating = timer_->isActive();
    timer_->stop();
    asking_ = true;
    // Any answer but Yes keeps the old file, and No is the default button.
    const auto ask = [this](const std::filesystem::path& file) {
        return show_message(this, QMessageBox::Warning, windowTitle(), replace_question(file),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    const PictureResult r =
        save_screen_bmp(display_.picture_surface(), render_picture_name(v_, kind_), picture_folder_, ask);
    asking_ = false;
    // The window may have been closed during the question; its display is then released and the
    // timer must stay off.
    if (animating && display_.is_open()) timer_->start();
    after(r);
}

void RenderWindow::after(const PictureResult& r) {
    // A cancelled save or print comes back ok with nothing done: it clears the last problem and
    // shows no line.
    report(r.ok ? "" : r.message);
    if (!r.done.empty()) show_notice(QString::fromStdString(r.done), QString::fromStdString(r.where));
}

void RenderWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: key_down(13); break;
        default:
            // S and P by the key, in any layout: «ы» and «з» with the Russian one on.
            switch (latin_letter_key(*event)) {
                case Qt::Key_S: key_down(83); break;
                case Qt::Key_P: key_down(80); break;
                default: QWidget::keyPressEvent(event); return;
            }
    }
    event->accept();
}

void RenderWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Comes before the null check, so a window without a frame is still painted black.
    painter.fillRect(rect(), Qt::black);
    const QImage& frame = display_.shown;
    if (frame.isNull()) return;
    const QRect target = picture_rect();
    // At equal sizes the pixels are copied unsmoothed, which keeps thin lines sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != frame.size());
    painter.drawImage(target, frame);
}

void RenderWindow::closeEvent(QCloseEvent* event) {
    // Stopped before the release, so no tick draws on a display that is gone.
    timer_->stop();
    display_.directdraw_release();
    Q_EMIT closed();
    QWidget::closeEvent(event);
}
