// Every picture the program shows, drawn from code so each one can be redrawn
// at will. Names are the resource names (upper case, without ".png").
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pics {

struct Picture {
    QString name;
    QImage image;
};

std::vector<Picture> VesselPictures();      // beaker and graduated cylinder
std::vector<Picture> ContainerPictures();   // bottles and boxes
std::vector<Picture> InstrumentPictures();  // balance, meter, rod, waste bin
std::vector<Picture> GlyphPictures();       // tool strip, menu and the application icon

}  // namespace pics
