// Drawing pieces shared by the pictures of the rules and help windows: arrows along a path,
// the marks that approve or forbid a move, and boxed notes with a pointer.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace pebron::pictures {

// A stroke along `path` with a filled head at its end, pointing the way the path leaves off.
void DrawArrow(QPainter& painter, const QPainterPath& path, const QColor& colour, double width, double headLength);

// A straight arrow from `from` to `to`.
QPainterPath Straight(QPointF from, QPointF to);

// The mark of an allowed move: a ring. Of a forbidden one: a cross. Both on a small halo of
// `ground`, so that they stay clear where they cross a grid line.
void DrawApproval(QPainter& painter, QPointF centre, double radius, const QColor& colour, const QColor& ground);
void DrawCross(QPainter& painter, QPointF centre, double halfSize, const QColor& colour, const QColor& ground);

// A note: lines of text in a rounded box with a coloured border.
struct NoteStyle {
  QFont font;
  QColor text;
  QColor fill;
  QColor border;
  double padding;
};
// The box `text` (lines split at '\n') takes with its top-left corner at `topLeft`.
QRectF NoteBox(const NoteStyle& style, QPointF topLeft, const QString& text);
void DrawNote(QPainter& painter, const NoteStyle& style, const QRectF& box, const QString& text);

// A pointer from the edge of `box` to `target`: a line in the note's border colour ending in an
// arrowhead, starting from the middle of the box side that faces the target.
void DrawPointer(QPainter& painter, const NoteStyle& style, const QRectF& box, QPointF target);

}  // namespace pebron::pictures
