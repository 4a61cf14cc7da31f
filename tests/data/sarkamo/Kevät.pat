TOTEUTUNEET kevät
Versio;3
Tila;Esimerkkitila
Luotu;2.1.2027
Tila;Tyyppi;Vuosi;...
1234;KL;2024;12;A;0;9990012345;A;O;Kotipelto;2.50;Ohra;Vilde;;;;Kylvö 20.5.

@+;0;Toteutunut
