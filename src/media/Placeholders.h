#pragma once

#include <QImage>
#include <QSize>

// Pictures drawn in code: they stand for a missing photo or logo, and they are the record's photo
// file when a record is saved without one, so they are drawn on white to print cleanly.
namespace Placeholders {

// Line drawings of a car with a marked damage, for the two photos of a work-order sheet.
QImage damagedCarSide(QSize size = {370, 260});
QImage damagedCarFront(QSize size = {370, 260});

// The same car, undamaged, for a vehicle record.
QImage carSide(QSize size = {308, 173});

// The fleet slide show's start picture: the car with "Avvio Slide Show" and "Attendere..." under it,
// shown before the first photo and for a vehicle whose photo cannot be read.
QImage slideShowStart(QSize size = {685, 427});

// The shop's default logo: a blue euro sign.
QImage euroLogo(QSize size = {297, 184});

// A photo camera and a webcam, for the two frames of the webcam window.
QImage photoCamera(QSize size = {366, 274});
QImage webcam(QSize size = {366, 274});

} // namespace Placeholders
