// A paint device that keeps the texts drawn on it, each where it starts on the device and how
// wide it is, for what the tests check of texts that are painted rather than shown in widgets
// (a dialog as the renderer draws it, the captions and legends above a window's stories). One unit
// per pixel, at 96 dots per inch.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSize>
#include <QStringList>
#include <climits>
#include <vector>

class TextRecorder : public QPaintDevice {
 public:
  struct Drawn {
    QPointF fAt;
    QString fText;
    qreal fWidth = 0;
  };
  explicit TextRecorder(QSize size = QSize(2000, 2000)) : fSize(size) {}

  QPaintEngine* paintEngine() const override { return &fEngine; }
  const std::vector<Drawn>& Texts() const { return fEngine.fDrawn; }
  // The texts as drawn: Qt draws a text in runs of one font each, and a run that starts where the
  // one before it ended goes on the same text.
  QStringList Joined() const {
    QStringList texts;
    QPointF end;
    for (const Drawn& d : fEngine.fDrawn) {
      if (!texts.isEmpty() && qAbs(d.fAt.y() - end.y()) < 0.5 && qAbs(d.fAt.x() - end.x()) < 0.5)
        texts.last() += d.fText;
      else
        texts << d.fText;
      end = d.fAt + QPointF(d.fWidth, 0);
    }
    return texts;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return fSize.width();
      case PdmHeight:
        return fSize.height();
      case PdmWidthMM:
        return fSize.width() * 254 / 960;
      case PdmHeightMM:
        return fSize.height() * 254 / 960;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(m);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      fDrawn.push_back({painter()->transform().map(p), item.text(), item.width()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Drawn> fDrawn;
  };
  QSize fSize;
  mutable Engine fEngine;
};
