// A label whose text wraps at most `wrap` pixels wide. Qt's layouts ask a label for its height at the
// width they offer, not at the narrower width its maximum leaves it, so a plain QLabel with a maximum
// width is given too few lines and loses its last ones; this label answers for the width it really gets.
#pragma once

#include <algorithm>

#include <QLabel>

namespace vopa {

class WrappedLabel : public QLabel {
  public:
    WrappedLabel(const QString& text, int wrap, QWidget* parent) : QLabel(text, parent) {
        setWordWrap(true);
        setMaximumWidth(wrap);
    }

    int heightForWidth(int width) const override {
        return QLabel::heightForWidth(std::min(width, maximumWidth()));
    }
};

}  // namespace vopa
