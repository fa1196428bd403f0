/*
 * Builds the program's help pages from fixed Italian paragraph lists and shows them in a help
 * window. For each topic, page gathers paragraphs into a QStringList through append or exportPage.
 * joined turns them into one body with a blank line between paragraphs, and page pairs the body
 * with a fixed title. The overview reuses the three application lists between its own opening and
 * closing lists, so editing one list changes both its own page and the overview. open builds the
 * page first and then runs the help window modally.
 */
#include "ui/HelpPages.h"

#include "platform/ModalRunner.h"
#include "ui/TfrmGuida.h"

#include <QStringList>
#include <memory>

namespace {

using Paragraphs = std::initializer_list<const char16_t*>;

// Ten paragraphs on the client register. They are shown alone for HelpTopic::Clients and come
// second in the overview.
const Paragraphs clients = {
    u"L'Anagrafica Clienti velocizza la compilazione delle schede di intervento, perché i dati del cliente "
    u"si "
    u"importano direttamente da qui, ed è nello stesso tempo una rubrica completa, con l'invio di e-mail e "
    u"il "
    u"controllo del codice fiscale, della partita IVA, del numero della carta di credito e del codice IBAN.",
    u"Ogni scheda cliente registra cognome, nome e ragione sociale, data e luogo di nascita, indirizzo di "
    u"residenza, codice destinatario per la fatturazione elettronica, telefono di casa, dell'ufficio e "
    u"cellulare, indirizzi e-mail e PEC, il telefono preferito per i contatti, codice fiscale, partita IVA, "
    u"numero della carta di credito con la sua scadenza e codice IBAN del conto bancario.",
    u"Nella stessa scheda si registra anche il veicolo del cliente: tipo, marca e modello, numero di telaio, "
    u"data di immatricolazione, alimentazione e targa. Il campo \"Note\" accoglie qualsiasi altra "
    u"informazione "
    u"utile.",
    u"Per inserire una nuova scheda premi Nuovo, compila i campi e premi Salva. Per modificare una scheda "
    u"esistente richiamala con le frecce di navigazione o con la ricerca, apporta le modifiche e premi "
    u"Salva.",
    u"Le questioni in sospeso con il cliente si annotano nel campo apposito; spuntando la casella Da "
    u"ricontattare la scheda entra nell'elenco dei clienti da richiamare, che si apre con il pulsante Da "
    u"ricontattare.",
    u"Con Duplica si possono avere più schede dello stesso cliente, per esempio una per ogni veicolo, così "
    u"da "
    u"richiamare il veicolo giusto quando si compila una scheda di intervento. Per duplicare una scheda "
    u"visualizza la scheda archiviata, premi Duplica, inserisci i nuovi dati e premi Salva.",
    u"La ricerca accetta uno o più filtri insieme. Alcuni esempi: tutti i clienti con un certo tipo di "
    u"veicolo, tutti quelli residenti nello stesso comune, tutti quelli con determinate questioni in "
    u"sospeso.",
    u"Il pulsante Allega file collega a ogni scheda fino a tre file di qualsiasi tipo (per esempio la "
    u"scansione di un documento d'identità), ciascuno con una descrizione, e li apre in qualsiasi momento "
    u"con "
    u"il pulsante Apri.",
    u"Appositi pulsanti controllano il codice fiscale, il numero della carta di credito, il codice IBAN e la "
    u"partita IVA; per una partita IVA corretta viene indicato anche l'ufficio provinciale che l'ha "
    u"rilasciata. Il pulsante accanto al campo \"E-mail\" avvia il programma di posta del computer con il "
    u"destinatario già inserito.",
    u"Ogni scheda può essere stampata o salvata come file PDF; l'intero archivio può essere esportato in un "
    u"file Excel.",
};

// Eleven paragraphs on the vehicle fleet. They are used for HelpTopic::Fleet and come third in the
// overview.
const Paragraphs fleet = {
    u"Il Parco Automezzi conserva una scheda dettagliata con foto per ogni veicolo servito dalla "
    u"carrozzeria: "
    u"tipo di veicolo, destinazione e uso, marca e modello, targa e numero di telaio, anno di "
    u"immatricolazione, colore, pneumatici, stato d'uso, alimentazione (benzina, gasolio, elettrica, GPL, "
    u"ibrida, metano), cavalli fiscali o kW, cilindrata, chilometri percorsi con la data della lettura, "
    u"posti "
    u"a sedere, portata massima e classe ambientale.",
    u"La scheda registra anche i sinistri, la compagnia di assicurazione con il suo telefono e l'ultimo "
    u"premio "
    u"pagato, il concessionario, il proprietario e il meccanico di riferimento con i loro telefoni; ogni "
    u"altra "
    u"informazione trova posto nelle note.",
    u"Per inserire una nuova scheda premi Nuovo, compila i campi e premi Salva; tipo di veicolo, marca, "
    u"modello e targa sono obbligatori.",
    u"Per aggiornare una scheda richiamala con la ricerca o con le frecce (record precedente, successivo, "
    u"primo, ultimo), modificala e premi Salva.",
    u"Carica foto inserisce nella scheda una foto in formato JPEG o bitmap, adattata alla cornice di "
    u"anteprima; l'icona della lente la mostra a tutto schermo. La foto può essere salvata su disco o "
    u"eliminata in qualsiasi momento.",
    u"Slide Show mostra a tutto schermo, una dopo l'altra, tutte le foto del parco automezzi, una ogni sei "
    u"secondi, e ricomincia dalla prima dopo l'ultima; un clic in qualsiasi punto la interrompe.",
    u"Duplica serve a registrare un nuovo veicolo che ha molto in comune con uno già archiviato: richiama la "
    u"vecchia scheda, premi Duplica, modifica i campi e premi Salva.",
    u"A ogni scheda si possono allegare file esterni di qualsiasi tipo, per esempio la scansione del "
    u"libretto "
    u"di circolazione, la ricevuta del bollo o il contratto di assicurazione.",
    u"Trova cerca per chiavi parziali, cioè una o più parole consecutive contenute nei campi, anche con più "
    u"filtri insieme: per esempio tutti i veicoli di un proprietario o di un meccanico, oppure di una marca "
    u"o "
    u"di un modello. I risultati si possono stampare.",
    u"Si possono aggiornare in ogni momento le scadenze della revisione, del tagliando, dell'assicurazione e "
    u"del bollo.",
    u"Ogni scheda veicolo con la sua foto può essere vista in anteprima o stampata; l'intero archivio del "
    u"parco automezzi può essere esportato in un file Excel.",
};

// Twelve paragraphs on the work orders. They are used for HelpTopic::WorkOrders and come fourth in
// the overview.
const Paragraphs workOrders = {
    u"La scheda di intervento viene stampata e consegnata al cliente alla fine del lavoro e documenta tutte "
    u"le "
    u"operazioni tecniche eseguite sul veicolo. Occupa il fronte e il retro di un foglio A4 e può essere "
    u"aggiornata man mano che la riparazione procede, per seguirne l'avanzamento e prevedere la consegna.",
    u"Per inserire una nuova scheda premi Nuovo, compila i campi e premi Salva. Sono obbligatori il numero "
    u"della scheda, la data di emissione, l'intestazione della carrozzeria, il nome e il telefono del "
    u"cliente, "
    u"la targa, la marca e il modello. I dati della carrozzeria restano memorizzati alla chiusura della "
    u"finestra, quindi si scrivono una volta sola; il logo della carrozzeria si carica con l'icona della "
    u"tavolozza a destra del numero della scheda.",
    u"Per aggiornare una scheda richiamala con la ricerca o scorrendo l'archivio con i pulsanti di "
    u"navigazione, modifica i campi e premi Salva.",
    u"Nuovo numera la scheda in base alle schede già presenti in archivio, partendo da 1 se l'archivio è "
    u"vuoto; un pulsante apposito permette di impostare un numero di partenza più alto.",
    u"Nella scheda si riportano i dati del veicolo (tipo, targa, marca e modello, chilometraggio), il nome e "
    u"il telefono del cliente, gli estremi del sinistro per l'assicurazione, il tecnico responsabile, le "
    u"date "
    u"di inizio e di fine dei lavori; un pulsante compila i campi del cliente e del veicolo prendendoli "
    u"dall'Anagrafica Clienti.",
    u"Duplica serve a registrare un nuovo veicolo che ha molto in comune con uno già archiviato, oppure un "
    u"nuovo intervento sullo stesso veicolo.",
    u"Si possono annotare l'avanzamento dei lavori e due foto del veicolo (per esempio il danno da due "
    u"angolazioni, oppure prima e dopo la riparazione). Le foto si prendono da un file (Sfoglia) o dalla "
    u"webcam (Accendi webcam, Cattura foto e poi Importa foto in scheda); la scheda si salva poi con Salva.",
    u"La pagina 2, cioè il retro del foglio A4, descrive i danni visibili al momento dell'accettazione, la "
    u"vernice usata (marca e linea del sistema di verniciatura, codice del prodotto, formula di "
    u"miscelazione), i lavori eseguiti (lattoneria, verniciatura, lucidatura), i ricambi e i materiali, la "
    u"manodopera, il totale da pagare e le note aggiuntive.",
    u"A ogni scheda si possono allegare file esterni di qualsiasi tipo, per esempio documenti del veicolo "
    u"riparato o un file di videoscrittura con altre foto e la descrizione dei danni.",
    u"La casella Pagato indica che il conto è stato saldato, il veicolo riparato e riconsegnato; con un solo "
    u"clic si vede l'elenco dei conti non ancora saldati.",
    u"Trova crea riepiloghi combinando più criteri, per esempio i lavori di un tecnico in un certo giorno o "
    u"mese, quelli per un dato cliente o su un dato veicolo.",
    u"Ogni scheda con le sue foto può essere stampata o vista in anteprima.",
};

// One paragraph that only the overview uses, placed before the three application lists.
const Paragraphs overviewOpening = {
    u"Torvale è il programma pensato per le carrozzerie: serve a compilare e stampare le schede di "
    u"intervento "
    u"e ad archiviare i dati dei clienti e dei veicoli. Aiuta a gestire e a seguire le riparazioni e prepara "
    u"per il cliente schede complete e dettagliate, con l'elenco dei lavori eseguiti e dei ricambi usati, "
    u"dall'aspetto professionale, con il logo della carrozzeria e la numerazione progressiva automatica. "
    u"Ogni "
    u"scheda stampata può riportare due foto del veicolo.",
};

// Four paragraphs that only the overview uses, placed after all the others.
const Paragraphs overviewClosing = {
    u"Il programma funziona anche in una rete locale, quando gli archivi sono condivisi tra più postazioni "
    u"di "
    u"lavoro.",
    u"Torvale può essere avviato da una chiavetta USB: basta copiare la cartella del programma sulla "
    u"chiavetta "
    u"e fare doppio clic sull'applicazione. Copiare la cartella su un dispositivo esterno è anche il modo "
    u"più "
    u"rapido per fare una copia di sicurezza di tutti gli archivi.",
    u"L'accesso è protetto da una password che si può cambiare tutte le volte che si vuole. Al primo avvio "
    u"la "
    u"parola chiave da usare è \"chiaveiniziale\" (da digitare senza le virgolette).",
    u"In sintesi, Torvale aiuta la carrozzeria a lavorare in modo più organizzato, professionale ed "
    u"efficiente: documenta con precisione ogni lavoro, consegna al cliente una scheda stampata chiara, "
    u"migliora l'immagine dell'azienda e non richiede praticamente tempo di apprendimento.",
};

// Adds to the end of `out` in list order and converts each UTF-16 literal to a QString. Anything
// already in `out` is kept, which lets page chain several lists into one page.
void append(QStringList& out, const Paragraphs& paragraphs) {
    for (const char16_t* paragraph : paragraphs)
        out << QString::fromUtf16(paragraph);
}

// Three fixed paragraphs for the two export topics, with `what` spliced into the first sentence.
// "clienti" gives "...tutti i clienti in un foglio di lavoro Excel...". The spaces around the noun
// come from the surrounding literals, so `what` is passed without them.
QStringList exportPage(const QString& what) {
    return {QString(QStringLiteral("Esporta archivio scrive i dati di tutti i ") + what +
                    QString::fromUtf16(u" in un foglio di lavoro Excel, che si può aprire con qualsiasi "
                                       u"programma in grado di leggere i file XLS (per esempio Open Office, "
                                       u"Libre Office o Microsoft Office).")),
            QString::fromUtf16(
                u"Nella finestra con la griglia dei dati, un clic sull'icona di Excel crea il file "
                u"XLS con tutte le schede in una volta sola; rispondendo sì alla domanda che segue, "
                u"il file viene aperto."),
            QString::fromUtf16(u"Il file può poi essere salvato su disco con qualsiasi nome.")};
}

// Separates paragraphs with two CR LF pairs, which is a blank line. A list of n paragraphs gets n
// − 1 separators, and an empty list gives an empty string.
QString joined(const QStringList& paragraphs) {
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

namespace HelpPages {

// Chooses the lists for `topic` and a fixed title for it; every case starts from an empty list.
HelpPage page(HelpTopic topic) {
    QStringList paragraphs;
    switch (topic) {
    // The append order is the reading order: 1 + 10 + 11 + 12 + 4 = 38 paragraphs joined by 37
    // separators.
    case HelpTopic::Overview:
        append(paragraphs, overviewOpening);
        append(paragraphs, clients);
        append(paragraphs, fleet);
        append(paragraphs, workOrders);
        append(paragraphs, overviewClosing);
        return {QStringLiteral("Uno sguardo a Torvale"), joined(paragraphs)};
    // The three application topics each show one list alone, the same text the overview contains.
    case HelpTopic::Clients:
        append(paragraphs, clients);
        return {QStringLiteral("App Anagrafica Clienti"), joined(paragraphs)};
    case HelpTopic::Fleet:
        append(paragraphs, fleet);
        return {QStringLiteral("App Parco Automezzi"), joined(paragraphs)};
    case HelpTopic::WorkOrders:
        append(paragraphs, workOrders);
        return {QStringLiteral("App Schede Interventi"), joined(paragraphs)};
    // The export topics use only exportPage's three paragraphs and differ only in the noun and the
    // title.
    case HelpTopic::ClientExport:
        return {QStringLiteral("Esportazione archivio clienti in Excel"),
                joined(exportPage(QStringLiteral("clienti")))};
    case HelpTopic::VehicleExport:
        return {QStringLiteral("Esportazione archivio veicoli in Excel"),
                joined(exportPage(QStringLiteral("veicoli")))};
    }
    // Reached only for a value outside the six enumerators, such as an integer cast to HelpTopic.
    // It gives a value-initialised HelpPage.
    return {};
}

void open(QWidget* owner, HelpTopic topic) {
    // The text is built before the window exists, so the window receives a finished title and
    // body.
    const HelpPage help = page(topic);
    // `owner` becomes the Qt parent, and the unique_ptr deletes the window when open returns, so
    // each call gets a fresh window.
    auto window = std::make_unique<TfrmGuida>(owner);
    window->setPage(help.title, help.body);
    // Returns only when the modal run ends, and only then does the unique_ptr delete the window.
    ModalRunner::exec(*window);
}

} // namespace HelpPages
