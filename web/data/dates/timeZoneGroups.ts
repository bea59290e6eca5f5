// Selectable time zones of a server, UTC-12 to UTC+14. `value` is shown (through the
// "timezones" translations); `zones` are the other names, old and alias ones included, it stands for.

export interface TimeZoneGroup {
  value: string;
  zones: readonly string[];
}

export const TIME_ZONE_GROUPS: readonly TimeZoneGroup[] = [
  { value: 'Etc/GMT+12', zones: [] },
  { value: 'Etc/GMT+11', zones: ['Pacific/Pago_Pago', 'Pacific/Samoa', 'US/Samoa', 'Pacific/Niue', 'Pacific/Midway'] },
  { value: 'America/Adak', zones: ['America/Atka', 'US/Aleutian'] },
  {
    value: 'Pacific/Honolulu',
    zones: [
      'US/Hawaii', 'Pacific/Rarotonga', 'Pacific/Tahiti', 'Pacific/Johnston', 'Etc/GMT+10', 'HST',
    ],
  },
  { value: 'Pacific/Marquesas', zones: [] },
  {
    value: 'America/Anchorage',
    zones: [
      'US/Alaska', 'America/Juneau', 'America/Metlakatla', 'America/Nome', 'America/Sitka', 'America/Yakutat',
    ],
  },
  { value: 'Etc/GMT+9', zones: ['Pacific/Gambier'] },
  {
    value: 'America/Los_Angeles',
    zones: [
      'US/Pacific', 'US/Pacific-New', 'America/Vancouver', 'Canada/Pacific', 'PST8PDT',
    ],
  },
  { value: 'America/Tijuana', zones: ['America/Ensenada', 'Mexico/BajaNorte', 'America/Santa_Isabel'] },
  { value: 'Etc/GMT+8', zones: ['Pacific/Pitcairn'] },
  { value: 'America/Chihuahua', zones: ['America/Mazatlan', 'Mexico/BajaSur'] },
  {
    value: 'America/Denver',
    zones: [
      'America/Shiprock', 'Navajo', 'US/Mountain', 'America/Edmonton', 'Canada/Mountain', 'America/Cambridge_Bay',
      'America/Inuvik', 'America/Yellowknife', 'America/Ojinaga', 'America/Boise', 'MST7MDT',
    ],
  },
  {
    value: 'America/Phoenix',
    zones: [
      'US/Arizona', 'America/Creston', 'America/Dawson_Creek', 'America/Fort_Nelson', 'America/Hermosillo',
      'Etc/GMT+7', 'MST',
    ],
  },
  { value: 'America/Whitehorse', zones: ['Canada/Yukon', 'America/Dawson'] },
  {
    value: 'America/Chicago',
    zones: [
      'US/Central', 'America/Winnipeg', 'Canada/Central', 'America/Rainy_River', 'America/Rankin_Inlet',
      'America/Resolute', 'America/Matamoros', 'America/Indiana/Knox', 'America/Knox_IN', 'US/Indiana-Starke',
      'America/Indiana/Tell_City', 'America/Menominee', 'America/North_Dakota/Beulah', 'America/North_Dakota/Center',
      'America/North_Dakota/New_Salem', 'CST6CDT',
    ],
  },
  {
    value: 'America/Guatemala',
    zones: [
      'America/Belize', 'America/Costa_Rica', 'Pacific/Galapagos', 'America/Tegucigalpa', 'America/Managua',
      'America/El_Salvador', 'Etc/GMT+6',
    ],
  },
  {
    value: 'America/Mexico_City',
    zones: [
      'Mexico/General', 'America/Bahia_Banderas', 'America/Merida', 'America/Monterrey',
    ],
  },
  { value: 'America/Regina', zones: ['Canada/East-Saskatchewan', 'Canada/Saskatchewan', 'America/Swift_Current'] },
  { value: 'Pacific/Easter', zones: ['Chile/EasterIsland'] },
  {
    value: 'America/Bogota',
    zones: [
      'America/Rio_Branco', 'America/Porto_Acre', 'Brazil/Acre', 'America/Eirunepe', 'America/Coral_Harbour',
      'America/Atikokan', 'America/Guayaquil', 'America/Jamaica', 'Jamaica', 'America/Cayman', 'America/Panama',
      'America/Lima', 'Etc/GMT+5', 'EST',
    ],
  },
  { value: 'America/Cancun', zones: [] },
  { value: 'America/Grand_Turk', zones: [] },
  { value: 'America/Havana', zones: ['Cuba'] },
  {
    value: 'America/Indianapolis',
    zones: [
      'America/Fort_Wayne', 'America/Indiana/Indianapolis', 'US/East-Indiana', 'America/Indiana/Marengo',
      'America/Indiana/Vevay',
    ],
  },
  {
    value: 'America/New_York',
    zones: [
      'US/Eastern', 'America/Nassau', 'America/Toronto', 'Canada/Eastern', 'America/Iqaluit', 'America/Nipigon',
      'America/Pangnirtung', 'America/Thunder_Bay', 'America/Detroit', 'US/Michigan', 'America/Indiana/Petersburg',
      'America/Indiana/Vincennes', 'America/Indiana/Winamac', 'America/Kentucky/Monticello', 'America/Louisville',
      'America/Kentucky/Louisville', 'EST5EDT',
    ],
  },
  { value: 'America/Port-au-Prince', zones: [] },
  { value: 'America/Caracas', zones: [] },
  { value: 'America/Cuiaba', zones: ['America/Campo_Grande'] },
  {
    value: 'America/Halifax',
    zones: [
      'Canada/Atlantic', 'Atlantic/Bermuda', 'America/Glace_Bay', 'America/Goose_Bay', 'America/Moncton',
      'America/Thule',
    ],
  },
  {
    value: 'America/La_Paz',
    zones: [
      'America/Antigua', 'America/Anguilla', 'America/Aruba', 'America/Barbados', 'America/St_Barthelemy',
      'America/Kralendijk', 'America/Manaus', 'Brazil/West', 'America/Boa_Vista', 'America/Porto_Velho',
      'America/Blanc-Sablon', 'America/Curacao', 'America/Dominica', 'America/Santo_Domingo', 'America/Grenada',
      'America/Guadeloupe', 'America/Guyana', 'America/St_Kitts', 'America/St_Lucia', 'America/Marigot',
      'America/Martinique', 'America/Montserrat', 'America/Puerto_Rico', 'America/Lower_Princes',
      'America/Port_of_Spain', 'America/St_Vincent', 'America/Tortola', 'America/St_Thomas', 'America/Virgin',
      'Etc/GMT+4',
    ],
  },
  { value: 'America/Santiago', zones: ['Chile/Continental'] },
  { value: 'America/St_Johns', zones: ['Canada/Newfoundland'] },
  { value: 'America/Araguaina', zones: [] },
  { value: 'America/Asuncion', zones: [] },
  { value: 'America/Bahia', zones: [] },
  {
    value: 'America/Buenos_Aires',
    zones: [
      'America/Argentina/Buenos_Aires', 'America/Argentina/La_Rioja', 'America/Argentina/Rio_Gallegos',
      'America/Argentina/Salta', 'America/Argentina/San_Juan', 'America/Argentina/San_Luis',
      'America/Argentina/Tucuman', 'America/Argentina/Ushuaia', 'America/Catamarca', 'America/Argentina/Catamarca',
      'America/Argentina/ComodRivadavia', 'America/Cordoba', 'America/Argentina/Cordoba', 'America/Rosario',
      'America/Jujuy', 'America/Argentina/Jujuy', 'America/Mendoza', 'America/Argentina/Mendoza',
    ],
  },
  {
    value: 'America/Cayenne',
    zones: [
      'Antarctica/Rothera', 'Antarctica/Palmer', 'America/Fortaleza', 'America/Belem', 'America/Maceio',
      'America/Recife', 'America/Santarem', 'Atlantic/Stanley', 'America/Paramaribo', 'Etc/GMT+3',
    ],
  },
  { value: 'America/Miquelon', zones: [] },
  { value: 'America/Montevideo', zones: [] },
  { value: 'America/Punta_Arenas', zones: [] },
  { value: 'America/Sao_Paulo', zones: ['Brazil/East'] },
  { value: 'America/Godthab', zones: ['America/Nuuk'] },
  { value: 'Etc/GMT+2', zones: ['America/Noronha', 'Brazil/DeNoronha', 'Atlantic/South_Georgia'] },
  { value: 'Atlantic/Azores', zones: ['America/Scoresbysund'] },
  { value: 'Atlantic/Cape_Verde', zones: ['Etc/GMT+1'] },
  { value: 'Africa/Sao_Tome', zones: [] },
  {
    value: 'Atlantic/Reykjavik',
    zones: [
      'Iceland', 'Africa/Ouagadougou', 'Africa/Abidjan', 'Africa/Accra', 'America/Danmarkshavn', 'Africa/Banjul',
      'Africa/Conakry', 'Africa/Bissau', 'Africa/Monrovia', 'Africa/Bamako', 'Africa/Timbuktu', 'Africa/Nouakchott',
      'Atlantic/St_Helena', 'Africa/Freetown', 'Africa/Dakar', 'Africa/Lome',
    ],
  },
  {
    value: 'Etc/UTC',
    zones: [
      'Etc/UCT', 'Etc/Universal', 'Etc/Zulu', 'UCT', 'UTC', 'Universal', 'Zulu', 'Etc/GMT', 'Etc/GMT+0', 'Etc/GMT-0',
      'Etc/GMT0', 'Etc/Greenwich', 'GMT', 'GMT+0', 'GMT-0', 'GMT0', 'Greenwich',
    ],
  },
  {
    value: 'Europe/London',
    zones: [
      'Europe/Belfast', 'GB', 'GB-Eire', 'Atlantic/Canary', 'Atlantic/Faeroe', 'Atlantic/Faroe', 'Europe/Guernsey',
      'Europe/Dublin', 'Eire', 'Europe/Isle_of_Man', 'Europe/Jersey', 'Europe/Lisbon', 'Portugal', 'Atlantic/Madeira',
    ],
  },
  { value: 'Africa/Casablanca', zones: ['Africa/El_Aaiun'] },
  {
    value: 'Africa/Lagos',
    zones: [
      'Africa/Luanda', 'Africa/Porto-Novo', 'Africa/Kinshasa', 'Africa/Bangui', 'Africa/Brazzaville', 'Africa/Douala',
      'Africa/Algiers', 'Africa/Libreville', 'Africa/Malabo', 'Africa/Niamey', 'Africa/Ndjamena', 'Africa/Tunis',
      'Etc/GMT-1',
    ],
  },
  {
    value: 'Europe/Berlin',
    zones: [
      'Europe/Andorra', 'Europe/Vienna', 'Europe/Zurich', 'Europe/Busingen', 'Europe/Gibraltar', 'Europe/Rome',
      'Europe/Vaduz', 'Europe/Luxembourg', 'Europe/Monaco', 'Europe/Malta', 'Europe/Amsterdam', 'Europe/Oslo',
      'Europe/Stockholm', 'Arctic/Longyearbyen', 'Atlantic/Jan_Mayen', 'Europe/San_Marino', 'Europe/Vatican',
    ],
  },
  {
    value: 'Europe/Budapest',
    zones: [
      'Europe/Tirane', 'Europe/Prague', 'Europe/Podgorica', 'Europe/Belgrade', 'Europe/Ljubljana',
      'Europe/Bratislava',
    ],
  },
  { value: 'Europe/Paris', zones: ['Europe/Brussels', 'Europe/Copenhagen', 'Europe/Madrid', 'Africa/Ceuta'] },
  { value: 'Europe/Warsaw', zones: ['Poland', 'Europe/Sarajevo', 'Europe/Zagreb', 'Europe/Skopje'] },
  { value: 'Africa/Cairo', zones: ['Egypt'] },
  {
    value: 'Africa/Johannesburg',
    zones: [
      'Africa/Bujumbura', 'Africa/Gaborone', 'Africa/Lubumbashi', 'Africa/Maseru', 'Africa/Blantyre', 'Africa/Maputo',
      'Africa/Kigali', 'Africa/Mbabane', 'Africa/Lusaka', 'Africa/Harare', 'Etc/GMT-2',
    ],
  },
  { value: 'Africa/Juba', zones: [] },
  { value: 'Africa/Khartoum', zones: [] },
  { value: 'Africa/Tripoli', zones: ['Libya'] },
  { value: 'Africa/Windhoek', zones: [] },
  { value: 'Asia/Beirut', zones: [] },
  { value: 'Asia/Hebron', zones: ['Asia/Gaza'] },
  { value: 'Asia/Jerusalem', zones: ['Asia/Tel_Aviv', 'Israel'] },
  { value: 'Europe/Bucharest', zones: ['Asia/Nicosia', 'Europe/Nicosia', 'Asia/Famagusta', 'Europe/Athens'] },
  { value: 'Europe/Chisinau', zones: ['Europe/Tiraspol'] },
  { value: 'Europe/Kaliningrad', zones: [] },
  {
    value: 'Europe/Kiev',
    zones: [
      'Europe/Mariehamn', 'Europe/Sofia', 'Europe/Tallinn', 'Europe/Helsinki', 'Europe/Vilnius', 'Europe/Riga',
      'Europe/Uzhgorod', 'Europe/Zaporozhye',
    ],
  },
  {
    value: 'Africa/Nairobi',
    zones: [
      'Antarctica/Syowa', 'Africa/Djibouti', 'Africa/Asmera', 'Africa/Asmara', 'Africa/Addis_Ababa', 'Indian/Comoro',
      'Indian/Antananarivo', 'Africa/Mogadishu', 'Africa/Dar_es_Salaam', 'Africa/Kampala', 'Indian/Mayotte',
      'Etc/GMT-3',
    ],
  },
  { value: 'Asia/Amman', zones: [] },
  { value: 'Asia/Baghdad', zones: [] },
  { value: 'Asia/Damascus', zones: [] },
  { value: 'Asia/Riyadh', zones: ['Asia/Bahrain', 'Asia/Kuwait', 'Asia/Qatar', 'Asia/Aden'] },
  { value: 'Europe/Istanbul', zones: ['Asia/Istanbul', 'Turkey'] },
  { value: 'Europe/Minsk', zones: [] },
  { value: 'Europe/Moscow', zones: ['W-SU', 'Europe/Kirov', 'Europe/Simferopol'] },
  { value: 'Europe/Volgograd', zones: [] },
  { value: 'Asia/Tehran', zones: ['Iran'] },
  { value: 'Asia/Baku', zones: [] },
  { value: 'Asia/Dubai', zones: ['Asia/Muscat', 'Etc/GMT-4'] },
  { value: 'Asia/Tbilisi', zones: [] },
  { value: 'Asia/Yerevan', zones: [] },
  { value: 'Europe/Astrakhan', zones: ['Europe/Ulyanovsk'] },
  { value: 'Europe/Samara', zones: [] },
  { value: 'Europe/Saratov', zones: [] },
  { value: 'Indian/Mauritius', zones: ['Indian/Reunion', 'Indian/Mahe'] },
  { value: 'Asia/Kabul', zones: [] },
  { value: 'Asia/Karachi', zones: [] },
  { value: 'Asia/Qyzylorda', zones: [] },
  {
    value: 'Asia/Tashkent',
    zones: [
      'Antarctica/Mawson', 'Asia/Oral', 'Asia/Aqtau', 'Asia/Aqtobe', 'Asia/Atyrau', 'Indian/Maldives',
      'Indian/Kerguelen', 'Asia/Dushanbe', 'Asia/Ashgabat', 'Asia/Ashkhabad', 'Asia/Samarkand', 'Etc/GMT-5',
    ],
  },
  { value: 'Asia/Yekaterinburg', zones: [] },
  { value: 'Asia/Calcutta', zones: ['Asia/Kolkata'] },
  { value: 'Asia/Colombo', zones: [] },
  { value: 'Asia/Katmandu', zones: ['Asia/Kathmandu'] },
  {
    value: 'Asia/Almaty',
    zones: [
      'Antarctica/Vostok', 'Asia/Urumqi', 'Asia/Kashgar', 'Indian/Chagos', 'Asia/Bishkek', 'Asia/Qostanay',
      'Etc/GMT-6',
    ],
  },
  { value: 'Asia/Dhaka', zones: ['Asia/Dacca', 'Asia/Thimphu', 'Asia/Thimbu'] },
  { value: 'Asia/Omsk', zones: [] },
  { value: 'Asia/Rangoon', zones: ['Asia/Yangon', 'Indian/Cocos'] },
  {
    value: 'Asia/Bangkok',
    zones: [
      'Antarctica/Davis', 'Indian/Christmas', 'Asia/Jakarta', 'Asia/Pontianak', 'Asia/Phnom_Penh', 'Asia/Vientiane',
      'Asia/Saigon', 'Asia/Ho_Chi_Minh', 'Etc/GMT-7',
    ],
  },
  { value: 'Asia/Barnaul', zones: [] },
  { value: 'Asia/Hovd', zones: [] },
  { value: 'Asia/Krasnoyarsk', zones: ['Asia/Novokuznetsk'] },
  { value: 'Asia/Novosibirsk', zones: [] },
  { value: 'Asia/Tomsk', zones: [] },
  { value: 'Asia/Irkutsk', zones: [] },
  {
    value: 'Asia/Shanghai',
    zones: [
      'Asia/Chongqing', 'Asia/Chungking', 'Asia/Harbin', 'PRC', 'Asia/Hong_Kong', 'Hongkong', 'Asia/Macau',
      'Asia/Macao',
    ],
  },
  {
    value: 'Asia/Singapore',
    zones: [
      'Singapore', 'Asia/Brunei', 'Asia/Makassar', 'Asia/Ujung_Pandang', 'Asia/Kuala_Lumpur', 'Asia/Kuching',
      'Asia/Manila', 'Etc/GMT-8',
    ],
  },
  { value: 'Asia/Taipei', zones: ['ROC'] },
  { value: 'Asia/Ulaanbaatar', zones: ['Asia/Ulan_Bator', 'Asia/Choibalsan'] },
  { value: 'Australia/Perth', zones: ['Australia/West'] },
  { value: 'Australia/Eucla', zones: [] },
  { value: 'Asia/Chita', zones: [] },
  { value: 'Asia/Pyongyang', zones: [] },
  { value: 'Asia/Seoul', zones: ['ROK'] },
  { value: 'Asia/Tokyo', zones: ['Japan', 'Asia/Jayapura', 'Pacific/Palau', 'Asia/Dili', 'Etc/GMT-9'] },
  { value: 'Asia/Yakutsk', zones: ['Asia/Khandyga'] },
  { value: 'Australia/Adelaide', zones: ['Australia/South', 'Australia/Broken_Hill', 'Australia/Yancowinna'] },
  { value: 'Australia/Darwin', zones: ['Australia/North'] },
  { value: 'Asia/Vladivostok', zones: ['Asia/Ust-Nera'] },
  { value: 'Australia/Brisbane', zones: ['Australia/Queensland', 'Australia/Lindeman'] },
  { value: 'Australia/Hobart', zones: ['Australia/Tasmania', 'Australia/Currie', 'Antarctica/Macquarie'] },
  {
    value: 'Australia/Sydney',
    zones: [
      'Australia/ACT', 'Australia/Canberra', 'Australia/NSW', 'Australia/Melbourne', 'Australia/Victoria',
    ],
  },
  {
    value: 'Pacific/Port_Moresby',
    zones: [
      'Antarctica/DumontDUrville', 'Pacific/Truk', 'Pacific/Chuuk', 'Pacific/Yap', 'Pacific/Guam', 'Pacific/Saipan',
      'Etc/GMT-10',
    ],
  },
  { value: 'Australia/Lord_Howe', zones: ['Australia/LHI'] },
  { value: 'Asia/Magadan', zones: [] },
  { value: 'Asia/Sakhalin', zones: [] },
  { value: 'Asia/Srednekolymsk', zones: [] },
  { value: 'Pacific/Bougainville', zones: [] },
  {
    value: 'Pacific/Guadalcanal',
    zones: [
      'Antarctica/Casey', 'Pacific/Ponape', 'Pacific/Pohnpei', 'Pacific/Kosrae', 'Pacific/Noumea', 'Pacific/Efate',
      'Etc/GMT-11',
    ],
  },
  { value: 'Pacific/Norfolk', zones: [] },
  { value: 'Asia/Kamchatka', zones: ['Asia/Anadyr'] },
  {
    value: 'Etc/GMT-12',
    zones: [
      'Pacific/Tarawa', 'Pacific/Majuro', 'Pacific/Kwajalein', 'Kwajalein', 'Pacific/Nauru', 'Pacific/Funafuti',
      'Pacific/Wake', 'Pacific/Wallis',
    ],
  },
  { value: 'Pacific/Auckland', zones: ['Antarctica/South_Pole', 'NZ', 'Antarctica/McMurdo'] },
  { value: 'Pacific/Fiji', zones: [] },
  { value: 'Pacific/Chatham', zones: ['NZ-CHAT'] },
  { value: 'Etc/GMT-13', zones: ['Pacific/Enderbury', 'Pacific/Fakaofo'] },
  { value: 'Pacific/Apia', zones: [] },
  { value: 'Pacific/Tongatapu', zones: [] },
  { value: 'Pacific/Kiritimati', zones: ['Etc/GMT-14'] },
];
