/*
 * Holds the words that workers' names are drawn from and publishes each list as a span. The arrays
 * are private to this unit, so get_n reaches them only through the Words objects at the end, which
 * take their length from the arrays. A draw goes by position with the same chance for each entry,
 * so the order within a list is free and a repeated entry comes up more often. Names can be added
 * or removed here without touching other code, as long as each entry keeps its closing blank.
 */
#include "texts/get_name.h"

namespace get_name {
namespace {

// clang-format off
constexpr std::string_view kEnglishFirstNames[] = {
    "Aaron ", "Abel ", "Abraham ", "Adam ", "Adrian ", "Aidan ", "Alan ", "Albert ", "Alex ", "Alexander ", "Alfie ",
    "Alfred ", "Alvin ", "Ambrose ", "Amos ", "Andrew ", "Andy ", "Angus ", "Anthony ", "Archie ", "Arnold ", "Arthur ",
    "Ashley ", "Aubrey ", "Austin ", "Bailey ", "Barnaby ", "Barney ", "Barry ", "Basil ", "Ben ", "Benedict ",
    "Benjamin ", "Bennett ", "Bernard ", "Bert ", "Bill ", "Blake ", "Bob ", "Boyd ", "Brad ", "Brandon ", "Brendan ",
    "Brent ", "Brett ", "Brian ", "Brody ", "Bruce ", "Bryce ", "Byron ", "Caleb ", "Callum ", "Calvin ", "Cameron ",
    "Carl ", "Carter ", "Casey ", "Cedric ", "Chad ", "Charles ", "Charlie ", "Chase ", "Chester ", "Chris ",
    "Christian ", "Christopher ", "Clarence ", "Clark ", "Claude ", "Clayton ", "Clement ", "Clifford ", "Clint ",
    "Clive ", "Cody ", "Colby ", "Cole ", "Colin ", "Connor ", "Conrad ", "Cooper ", "Corey ", "Craig ", "Curtis ",
    "Cyril ", "Cyrus ", "Dale ", "Dallas ", "Dalton ", "Damian ", "Dan ", "Daniel ", "Darrell ", "Darren ", "Dave ",
    "David ", "Dean ", "Dennis ", "Derek ", "Desmond ", "Devin ", "Dexter ", "Dominic ", "Donald ", "Donovan ",
    "Douglas ", "Duane ", "Dudley ", "Duncan ", "Dustin ", "Dwight ", "Dylan ", "Earl ", "Eddie ", "Edgar ", "Edmund ",
    "Edward ", "Edwin ", "Eli ", "Elijah ", "Elliot ", "Ellis ", "Elmer ", "Emmett ", "Eric ", "Ernest ", "Ethan ",
    "Eugene ", "Evan ", "Everett ", "Ezra ", "Felix ", "Fergus ", "Finlay ", "Finn ", "Fletcher ", "Floyd ", "Forrest ",
    "Francis ", "Franklin ", "Fraser ", "Fred ", "Frederick ", "Gabriel ", "Gareth ", "Garrett ", "Gary ", "Gavin ",
    "Gene ", "Geoffrey ", "George ", "Gerald ", "Gerard ", "Gideon ", "Gilbert ", "Glenn ", "Gordon ", "Graham ",
    "Grant ", "Gregory ", "Guy ", "Hank ", "Harley ", "Harold ", "Harrison ", "Harry ", "Harvey ", "Hayden ", "Heath ",
    "Hector ", "Henry ", "Herbert ", "Homer ", "Horace ", "Howard ", "Hubert ", "Hudson ", "Hugh ", "Hugo ", "Hunter ",
    "Ian ", "Irving ", "Isaac ", "Isaiah ", "Ivor ", "Jack ", "Jackson ", "Jacob ", "James ", "Jamie ", "Jared ",
    "Jason ", "Jasper ", "Jay ", "Jeffrey ", "Jeremy ", "Jerome ", "Jerry ", "Jesse ", "Jim ", "Joe ", "Joel ", "John ",
    "Jonah ", "Jonathan ", "Joseph ", "Joshua ", "Josiah ", "Jude ", "Julian ", "Justin ", "Keith ", "Kelly ",
    "Kelvin ", "Kendall ", "Kenneth ", "Kent ", "Kevin ", "Kieran ", "Kirk ", "Kurt ", "Lance ", "Landon ", "Larry ",
    "Lawrence ", "Lee ", "Leo ", "Leon ", "Leonard ", "Leroy ", "Leslie ", "Lester ", "Levi ", "Lewis ", "Liam ",
    "Lincoln ", "Lionel ", "Logan ", "Louis ", "Lucas ", "Luke ", "Luther ", "Lyle ", "Malcolm ", "Marcus ", "Mark ",
    "Marshall ", "Martin ", "Marvin ", "Mason ", "Matthew ", "Maurice ", "Max ", "Maxwell ", "Michael ", "Miles ",
    "Milo ", "Milton ", "Mitchell ", "Morgan ", "Morris ", "Murray ", "Nathan ", "Nathaniel ", "Ned ", "Neil ",
    "Nelson ", "Neville ", "Nicholas ", "Nigel ", "Noel ", "Nolan ", "Norman ", "Oliver ", "Oscar ", "Oswald ", "Otis ",
    "Owen ", "Parker ", "Patrick ", "Paul ", "Percy ", "Perry ", "Peter ", "Philip ", "Preston ", "Quinn ", "Ralph ",
    "Randall ", "Randy ", "Ray ", "Raymond ", "Reece ", "Reginald ", "Rex ", "Richard ", "Riley ", "Robert ", "Robin ",
    "Roderick ", "Rodney ", "Roger ", "Roland ", "Rory ", "Ross ", "Rowan ", "Roy ", "Rufus ", "Rupert ", "Russell ",
    "Ryan ", "Sam ", "Samuel ", "Scott ", "Sean ", "Sebastian ", "Seth ", "Shane ", "Sheldon ", "Silas ", "Simon ",
    "Spencer ", "Stanley ", "Stephen ", "Steve ", "Stuart ", "Taylor ", "Ted ", "Terence ", "Terry ", "Theodore ",
    "Thomas ", "Timothy ", "Toby ", "Todd ", "Tony ", "Travis ", "Trent ", "Trevor ", "Tristan ", "Troy ", "Tyler ",
    "Vernon ", "Victor ", "Vincent ", "Virgil ", "Wade ", "Wallace ", "Walter ", "Warren ", "Wayne ", "Wesley ",
    "Wilfred ", "William ", "Willis ", "Winston ", "Wyatt ", "Xavier ", "Zachary ", "Zane ",
};

// Take care with the commas: without the one between "Abbott " and "Adams ", the compiler would
// join the two literals into the single entry "Abbott Adams " and say nothing. Some words, such as
// Blake and Cameron, are also first names, and as the two draws are independent, "Blake Blake "
// can come out. The apostrophe in O’Brien, O’Connor and O’Neill is the typographic one, not the
// plain ASCII character, so the font that shows the names must contain it. These three are sorted
// as if the mark were not there.
constexpr std::string_view kEnglishSurnames[] = {
    "Abbott ", "Adams ", "Alexander ", "Allen ", "Anderson ", "Andrews ", "Armstrong ", "Arnold ", "Ashton ", "Atkins ",
    "Atkinson ", "Austin ", "Bailey ", "Baker ", "Baldwin ", "Ball ", "Banks ", "Barber ", "Barker ", "Barlow ",
    "Barnett ", "Barrett ", "Barton ", "Bates ", "Baxter ", "Beck ", "Bell ", "Bennett ", "Benson ", "Bentley ",
    "Berry ", "Bird ", "Bishop ", "Blair ", "Blake ", "Bolton ", "Bond ", "Booth ", "Bowen ", "Bowman ", "Boyd ",
    "Bradley ", "Bradshaw ", "Brady ", "Brewer ", "Bridges ", "Briggs ", "Brown ", "Bryant ", "Buckley ", "Burgess ",
    "Burke ", "Burns ", "Burrows ", "Burton ", "Butler ", "Byrne ", "Caldwell ", "Cameron ", "Campbell ", "Carey ",
    "Carr ", "Carroll ", "Carson ", "Carter ", "Cartwright ", "Chadwick ", "Chambers ", "Chandler ", "Chapman ",
    "Clark ", "Clayton ", "Clements ", "Cobb ", "Cole ", "Coleman ", "Collier ", "Conway ", "Cook ", "Cooper ", "Cox ",
    "Craig ", "Crawford ", "Cross ", "Cummings ", "Cunningham ", "Curtis ", "Dale ", "Dalton ", "Daniels ", "Davies ",
    "Davis ", "Dawson ", "Day ", "Dean ", "Dennis ", "Dickinson ", "Dixon ", "Dodd ", "Donovan ", "Douglas ", "Doyle ",
    "Drake ", "Duncan ", "Dyer ", "Eaton ", "Edwards ", "Elliott ", "Ellis ", "Emerson ", "Evans ", "Farmer ",
    "Farrell ", "Ferguson ", "Field ", "Finch ", "Fisher ", "Fitzgerald ", "Fletcher ", "Flynn ", "Forbes ", "Ford ",
    "Foster ", "Fowler ", "Fox ", "Francis ", "Franklin ", "Fraser ", "Freeman ", "French ", "Fry ", "Fuller ",
    "Gallagher ", "Gardner ", "Garner ", "Garrett ", "Gibbons ", "Gibbs ", "Gibson ", "Gilbert ", "Gill ", "Glover ",
    "Goddard ", "Goodman ", "Goodwin ", "Gordon ", "Gould ", "Grant ", "Graves ", "Gray ", "Green ", "Gregory ",
    "Griffin ", "Griffiths ", "Hale ", "Hall ", "Hamilton ", "Hammond ", "Hancock ", "Hardy ", "Harper ", "Harris ",
    "Harrison ", "Hart ", "Hartley ", "Harvey ", "Hawkins ", "Hayes ", "Haynes ", "Hayward ", "Heath ", "Henderson ",
    "Henry ", "Hicks ", "Higgins ", "Hill ", "Hobbs ", "Hodges ", "Hodgson ", "Holland ", "Holmes ", "Holt ", "Hood ",
    "Hopkins ", "Horton ", "Houghton ", "Howell ", "Hubbard ", "Hudson ", "Hughes ", "Hunt ", "Hunter ", "Hurst ",
    "Ingram ", "Jackson ", "Jacobs ", "James ", "Jarvis ", "Jenkins ", "Johnson ", "Johnston ", "Jones ", "Jordan ",
    "Kelly ", "Kemp ", "Kennedy ", "Kent ", "Kerr ", "King ", "Kirby ", "Kirk ", "Knight ", "Knowles ", "Lambert ",
    "Lane ", "Lawrence ", "Lawson ", "Leach ", "Lee ", "Leonard ", "Lewis ", "Little ", "Lloyd ", "Long ", "Lowe ",
    "Lucas ", "Lyons ", "MacArthur ", "MacLeod ", "Mann ", "Manning ", "Marsh ", "Marshall ", "Martin ", "Mason ",
    "Matthews ", "Maxwell ", "May ", "McBride ", "McCarthy ", "McCoy ", "McDonald ", "McGee ", "McGuire ", "McKay ",
    "McKenzie ", "McLean ", "Middleton ", "Miles ", "Mills ", "Mitchell ", "Montgomery ", "Moody ", "Moore ", "Morgan ",
    "Morris ", "Morrison ", "Morton ", "Moss ", "Murphy ", "Murray ", "Myers ", "Neal ", "Nelson ", "Newman ",
    "Newton ", "Nichols ", "Nicholson ", "Noble ", "Nolan ", "Norman ", "Norris ", "Norton ", "Oakley ", "O’Brien ",
    "O’Connor ", "Oliver ", "O’Neill ", "Osborne ", "Page ", "Palmer ", "Parker ", "Parry ", "Parsons ", "Patterson ",
    "Payne ", "Pearce ", "Pearson ", "Perkins ", "Perry ", "Peters ", "Phillips ", "Pickering ", "Pierce ", "Poole ",
    "Pope ", "Porter ", "Potter ", "Powell ", "Pratt ", "Preston ", "Price ", "Quinn ", "Ramsey ", "Reed ", "Reid ",
    "Reynolds ", "Rhodes ", "Rice ", "Richards ", "Richardson ", "Riley ", "Roberts ", "Robertson ", "Robinson ",
    "Rogers ", "Rose ", "Rowe ", "Rowland ", "Russell ", "Ryan ", "Sanders ", "Saunders ", "Savage ", "Sawyer ",
    "Scott ", "Sharp ", "Shaw ", "Shelton ", "Shepherd ", "Sherman ", "Short ", "Simpson ", "Sims ", "Sinclair ",
    "Skinner ", "Slater ", "Smith ", "Snow ", "Spencer ", "Stafford ", "Stanley ", "Steele ", "Stephens ", "Stevenson ",
    "Stewart ", "Stokes ", "Stone ", "Sullivan ", "Summers ", "Sutton ", "Swift ", "Tanner ", "Tate ", "Taylor ",
    "Thomas ", "Thornton ", "Thorpe ", "Todd ", "Townsend ", "Tucker ", "Turner ", "Tyler ", "Underwood ", "Vaughan ",
    "Vincent ", "Wade ", "Walker ", "Wallace ", "Walsh ", "Walton ", "Ward ", "Warner ", "Warren ", "Waters ",
    "Watkins ", "Watson ", "Watts ", "Weaver ", "Webb ", "Webster ", "Welch ", "West ", "Wheeler ", "Whitaker ",
    "White ", "Wilkins ", "Wilkinson ", "Williams ", "Williamson ", "Willis ", "Wilson ", "Winter ", "Wood ", "Woods ",
    "Woodward ", "Wright ", "Wyatt ", "Yates ", "York ", "Young ",
};

// There are 60 entries, so each comes up once in 60 draws on average. The names are masculine, to
// agree with the surnames below. They are spelled with "е" where "ё" could also stand, as in
// Артем, Петр, Семен and Федор; a new name should follow suit to look the same in the list. In
// UTF-8 a Cyrillic letter takes two bytes, so "Лев " has a size() of 7 and not 4. The draw counts
// entries and not bytes, so it is not affected.
constexpr std::string_view kRussianFirstNames[] = {
    "Александр ", "Алексей ", "Анатолий ", "Андрей ", "Антон ", "Аркадий ", "Арсений ", "Артем ", "Богдан ", "Борис ",
    "Вадим ", "Валентин ", "Валерий ", "Василий ", "Виктор ", "Виталий ", "Владимир ", "Владислав ", "Всеволод ",
    "Вячеслав ", "Геннадий ", "Георгий ", "Герман ", "Глеб ", "Григорий ", "Даниил ", "Денис ", "Дмитрий ", "Евгений ",
    "Егор ", "Захар ", "Иван ", "Игорь ", "Илья ", "Кирилл ", "Константин ", "Лев ", "Леонид ", "Макар ", "Максим ",
    "Матвей ", "Михаил ", "Никита ", "Николай ", "Олег ", "Павел ", "Петр ", "Роман ", "Руслан ", "Семен ", "Сергей ",
    "Станислав ", "Степан ", "Тимофей ", "Тихон ", "Федор ", "Филипп ", "Юрий ", "Яков ", "Ярослав ",
};

// Russian surnames change with gender, and these are all in the masculine form, ending in -ов, -ев
// or -ин. A feminine first name would need a list of its own with forms such as Иванова beside
// Иванов, because get_n pairs any first name with any surname and does not adapt either. The
// spelling keeps to "е" here too, as in Королев, Семенов and Соловьев.
constexpr std::string_view kRussianSurnames[] = {
    "Абрамов ", "Акимов ", "Аксенов ", "Александров ", "Алексеев ", "Андреев ", "Анисимов ", "Антонов ", "Архипов ",
    "Афанасьев ", "Баранов ", "Белов ", "Белоусов ", "Беляев ", "Бирюков ", "Богданов ", "Борисов ", "Быков ",
    "Васильев ", "Виноградов ", "Власов ", "Волков ", "Воробьев ", "Воронин ", "Гаврилов ", "Галкин ", "Герасимов ",
    "Голубев ", "Гончаров ", "Горбунов ", "Горшков ", "Грачев ", "Григорьев ", "Гришин ", "Громов ", "Гусев ",
    "Давыдов ", "Данилов ", "Демидов ", "Денисов ", "Дмитриев ", "Егоров ", "Елисеев ", "Емельянов ", "Еремин ",
    "Ермаков ", "Ефимов ", "Ефремов ", "Жуков ", "Журавлев ", "Зайцев ", "Захаров ", "Иванов ", "Ильин ", "Исаев ",
    "Казаков ", "Калинин ", "Карпов ", "Климов ", "Князев ", "Ковалев ", "Козлов ", "Колесников ", "Комаров ",
    "Кондратьев ", "Коновалов ", "Королев ", "Котов ", "Краснов ", "Крылов ", "Кудрявцев ", "Кузнецов ", "Кузьмин ",
    "Левин ", "Леонов ", "Логинов ", "Лукьянов ", "Майоров ", "Макаров ", "Максимов ", "Малышев ", "Мальцев ",
    "Марков ", "Мартынов ", "Маслов ", "Матвеев ", "Медведев ", "Мельников ", "Миронов ", "Митрофанов ", "Михайлов ",
    "Михеев ", "Моисеев ", "Морозов ", "Назаров ", "Наумов ", "Нестеров ", "Никитин ", "Никифоров ", "Николаев ",
    "Новиков ", "Овчинников ", "Орлов ", "Осипов ", "Павлов ", "Панов ", "Петров ", "Плотников ", "Поляков ",
    "Пономарев ", "Попов ", "Потапов ", "Прокофьев ", "Прохоров ", "Родионов ", "Романов ", "Румянцев ", "Рыбаков ",
    "Савельев ", "Савин ", "Сафонов ", "Семенов ", "Сергеев ", "Сидоров ", "Симонов ", "Скворцов ", "Смирнов ",
    "Соболев ", "Соколов ", "Соловьев ", "Сорокин ", "Софронов ", "Степанов ", "Тарасов ", "Тимофеев ", "Титов ",
    "Тихомиров ", "Тихонов ", "Трофимов ", "Федоров ", "Федотов ", "Филатов ", "Филиппов ", "Фомин ", "Фролов ",
    "Харитонов ", "Цветков ", "Чернов ", "Чернышев ", "Щербаков ", "Юдин ", "Яковлев ",
};

// A Spanish name takes three words, one from here and two surnames, so it tends to be the widest
// that the workers list has to show. A name like "Guillermo Caballero Villanueva" shares a single
// line of 282 units with the worker's number, which is worth checking before longer words are
// added. Both Spanish lists are written without accented letters.
constexpr std::string_view kSpanishFirstNames[] = {
    "Adolfo ", "Alberto ", "Alejandro ", "Alfonso ", "Alfredo ", "Alonso ", "Antonio ", "Armando ", "Arturo ",
    "Benito ", "Bernardo ", "Bruno ", "Camilo ", "Carlos ", "Claudio ", "Daniel ", "David ", "Diego ", "Domingo ",
    "Eduardo ", "Emilio ", "Enrique ", "Ernesto ", "Esteban ", "Eugenio ", "Federico ", "Felipe ", "Fernando ",
    "Francisco ", "Gabriel ", "Gerardo ", "Gonzalo ", "Gregorio ", "Guillermo ", "Gustavo ", "Hugo ", "Ignacio ",
    "Jaime ", "Javier ", "Jorge ", "Juan ", "Julio ", "Lorenzo ", "Lucas ", "Luis ", "Manuel ", "Marcos ", "Mario ",
    "Mateo ", "Miguel ", "Pablo ", "Pedro ", "Rafael ", "Ricardo ", "Roberto ", "Rodrigo ", "Rogelio ", "Salvador ",
    "Samuel ", "Santiago ", "Sergio ", "Teodoro ", "Vicente ",
};

// Moreno, a common surname, stands twice.
constexpr std::string_view kSpanishSurnames[] = {
    "Acosta ", "Aguilar ", "Alonso ", "Blanco ", "Bravo ", "Caballero ", "Cabrera ", "Calvo ", "Campos ", "Cano ",
    "Carrasco ", "Castillo ", "Castro ", "Contreras ", "Cruz ", "Delgado ", "Flores ", "Fuentes ", "Gallego ",
    "Garrido ", "Guerrero ", "Herrera ", "Iglesias ", "Lozano ", "Medina ", "Mendoza ", "Molina ", "Montero ",
    "Morales ", "Moreno ", "Moreno ", "Navarro ", "Nieto ", "Ortega ", "Ortiz ", "Pascual ", "Prieto ", "Ramos ",
    "Reyes ", "Rivera ", "Rojas ", "Romero ", "Rubio ", "Ruiz ", "Santos ", "Serrano ", "Torres ", "Vargas ", "Vega ",
    "Villanueva ",
};
// clang-format on

}  // namespace

// With constinit the span is set up during compilation. It is therefore ready before any code
// runs, and even a name drawn while another unit's globals are being initialised would find a
// filled list. If the initialiser ever stopped being a constant expression, the build would fail
// instead of the order of start-up beginning to matter.
constinit const Words eng_name = kEnglishFirstNames;
// The span takes its length from the array's type, so there is no count to keep in step when
// surnames are added or removed. A pointer in place of the array would lose that length.
constinit const Words eng_fam = kEnglishSurnames;
// A span does not own its words. This one stays valid because the array behind it has static
// storage and lives until the program ends; a list built inside a function would not do.
constinit const Words rus_name = kRussianFirstNames;
// A const object at namespace scope is normally visible in its own unit only. The extern
// declaration in the included header is what lets get_name.cpp link to these, so that include has
// to stay even though the header's function is not defined here.
constinit const Words rus_fam = kRussianSurnames;
// get_n picks this list only when the language is exactly "es". A language without lists of its
// own falls through to the English ones, so adding one takes a new pair of arrays, their
// declarations in the header and another branch in get_n.
constinit const Words es_name = kSpanishFirstNames;
// Drawn from twice for each name, and nothing keeps the two surnames apart. Of the 50 entries
// Moreno holds two, so it comes up in one draw of 25 and the others in one of 50; "Moreno Moreno "
// thus turns up about once in 625 names.
constinit const Words es_fam = kSpanishSurnames;

}  // namespace get_name
