#pragma once

#include <QString>

class QWidget;

// The help pages of the program, one per window that has a help command.
enum class HelpTopic { Overview, Clients, Fleet, WorkOrders, ClientExport, VehicleExport };

struct HelpPage {
    QString title;
    QString body; // paragraphs separated by CR LF CR LF
};

namespace HelpPages {

HelpPage page(HelpTopic topic);

// The topics in the order the printed manual presents them.
inline constexpr HelpTopic manualOrder[] = {HelpTopic::Overview,     HelpTopic::Clients,
                                            HelpTopic::Fleet,        HelpTopic::WorkOrders,
                                            HelpTopic::ClientExport, HelpTopic::VehicleExport};

// Builds a new help window owned by `owner`, fills it with the topic's page, shows it modally and
// discards it when it closes.
void open(QWidget* owner, HelpTopic topic);

} // namespace HelpPages
